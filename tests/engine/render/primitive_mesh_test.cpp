/*
 * Checks the geometry that MakePrimitiveMesh builds for each primitive kind, flat and smooth. One
 * table of shapes with their extents drives the general tests of size, winding and normals as well
 * as the test of flat normals; two further tests look at what smooth shading must do to a sphere
 * and a cylinder. Together they guard what back-face culling and lighting depend on.
 */
#include <gtest/gtest.h>

#include "engine/render/PrimitiveMesh.h"

namespace engine {
namespace {

struct PrimitiveCase {
  PrimitiveKind kind;
  glm::vec3 min, max;  // the documented extents of the unit primitive
  bool convex;
};

// Combines a shape with a shading, so the six shapes run as twelve cases of each test; the mesh is
// built anew on each call.
class PrimitiveMeshTest : public ::testing::TestWithParam<std::tuple<PrimitiveCase, Shading>> {
 protected:
  const PrimitiveCase& shape() const { return std::get<0>(GetParam()); }
  MeshData mesh() const { return MakePrimitiveMesh(shape().kind, std::get<1>(GetParam())); }
};

TEST_P(PrimitiveMeshTest, SpansTheDocumentedExtents) {
  const MeshData m = mesh();
  ASSERT_FALSE(m.vertices.empty());
  // The bounds start inside out, so the first vertex replaces both.
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (const MeshVertex& v : m.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  // The vertices themselves must reach the extents. A round shape whose segments miss the x or z
  // axis would come out slightly too narrow and fail here.
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(lo[axis], shape().min[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(hi[axis], shape().max[axis], 1e-4f) << "axis " << axis;
  }
}

TEST_P(PrimitiveMeshTest, TrianglesTurnCounterClockwiseTowardsTheirOutwardNormals) {
  const MeshData m = mesh();
  ASSERT_EQ(m.indices.size() % 3, 0u);
  ASSERT_GE(m.indices.size(), 6u);
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    ASSERT_LT(m.indices[i + 2], m.vertices.size());
    const MeshVertex& a = m.vertices[m.indices[i]];
    const MeshVertex& b = m.vertices[m.indices[i + 1]];
    const MeshVertex& c = m.vertices[m.indices[i + 2]];
    // The cross product points to the side from which a, b, c run counter-clockwise: (0,0,0),
    // (1,0,0), (0,1,0) gives (0,0,1). Its length is twice the area, so zero means a collapsed
    // triangle.
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << i / 3;
    for (const MeshVertex* v : {&a, &b, &c}) {
      EXPECT_NEAR(glm::length(v->normal), 1.0f, 1e-4f);
      // Only the same side is asked for, because a smooth normal leans away from the face it
      // belongs to.
      EXPECT_GT(glm::dot(face, v->normal), 0.0f) << "triangle " << i / 3;
    }
    // Winding and normals could agree and still both point inwards. In a convex shape around the
    // origin, the direction from the origin to a triangle's centroid points outwards, which
    // settles it. The plane passes through the origin, so the product would be 0 there.
    if (shape().convex) {
      const glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
      EXPECT_GT(glm::dot(face, centroid), 0.0f) << "triangle " << i / 3 << " faces inwards";
    }
  }
}

const PrimitiveCase kShapes[] = {
    {PrimitiveKind::Cube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {PrimitiveKind::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {PrimitiveKind::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true},
    {PrimitiveKind::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true},
    {PrimitiveKind::Cone, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {PrimitiveKind::Plane, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, false},
};

INSTANTIATE_TEST_SUITE_P(Kinds, PrimitiveMeshTest,
                         ::testing::Combine(::testing::ValuesIn(kShapes),
                                            ::testing::Values(Shading::Flat, Shading::Smooth)));

class FlatPrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(FlatPrimitiveMeshTest, GivesEveryTriangleItsFaceNormal) {
  const MeshData m = MakePrimitiveMesh(GetParam().kind, Shading::Flat);
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    const glm::vec3 a = m.vertices[m.indices[i]].position;
    const glm::vec3 face = glm::normalize(glm::cross(m.vertices[m.indices[i + 1]].position - a,
                                                     m.vertices[m.indices[i + 2]].position - a));
    // All three corners must carry the face normal, so neighbouring triangles at an angle to each
    // other cannot share a vertex.
    for (int k = 0; k < 3; ++k)
      EXPECT_GT(glm::dot(m.vertices[m.indices[i + k]].normal, face), 0.9999f);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FlatPrimitiveMeshTest, ::testing::ValuesIn(kShapes));

// Each normal has to follow the line from the centre through its vertex, so that lighting runs
// evenly across the facets.
TEST(PrimitiveMeshSmoothTest, ASmoothSphereHasRadialNormals) {
  const MeshData m = MakePrimitiveMesh(PrimitiveKind::Sphere, Shading::Smooth);
  for (const MeshVertex& v : m.vertices) {
    EXPECT_NEAR(glm::length(v.position), 0.5f, 1e-4f);
    EXPECT_GT(glm::dot(v.normal, glm::normalize(v.position)), 0.9999f);
  }
}

TEST(PrimitiveMeshSmoothTest, ACylinderKeepsHardEdgesBetweenSideAndCaps) {
  const MeshData m = MakePrimitiveMesh(PrimitiveKind::Cylinder, Shading::Smooth);
  int up = 0, side = 0;
  for (const MeshVertex& v : m.vertices) {
    // Picks the vertices on the top rim: height close to 1 and distance from the axis close to the
    // radius of 0.5.
    if (v.position.y > 0.999f && glm::length(glm::vec2(v.position.x, v.position.z)) > 0.49f) {
      // The rim needs one set of vertices facing up for the cap and another facing sideways for
      // the side. A single averaged normal would have a y of about 0.7 and be counted in neither.
      if (v.normal.y > 0.999f) ++up;
      if (std::abs(v.normal.y) < 1e-4f) ++side;
    }
  }
  EXPECT_GT(up, 0);
  EXPECT_GT(side, 0);
}

}  // namespace
}  // namespace engine
