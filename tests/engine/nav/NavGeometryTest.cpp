/*
 * Checks the triangles that a turned box adds to navigation geometry, and the test for points
 * buried in such a box. Instead of comparing vertex lists, the tests measure area, facing and
 * corner distance, so they hold however the faces are split into triangles.
 */
#include "engine/nav/NavGeometry.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace {

glm::vec3 Normal(const engine::NavGeometry& g, size_t triangle) {
  const glm::vec3& a = g.vertices[g.indices[3 * triangle]];
  const glm::vec3& b = g.vertices[g.indices[3 * triangle + 1]];
  const glm::vec3& c = g.vertices[g.indices[3 * triangle + 2]];
  return glm::cross(b - a, c - a);  // length: twice the area
}

glm::vec3 Centroid(const engine::NavGeometry& g, size_t triangle) {
  return (g.vertices[g.indices[3 * triangle]] + g.vertices[g.indices[3 * triangle + 1]] +
          g.vertices[g.indices[3 * triangle + 2]]) /
         3.0f;
}

TEST(NavGeometryTest, BoxTrianglesCoverItsSurfaceFacingOutwards) {
  const engine::NavBox box{{3, 1, -2},
                           glm::angleAxis(glm::radians(30.0f), glm::normalize(glm::vec3(1, 2, 0))),
                           {2, 0.5f, 1}};
  engine::NavGeometry g;
  // This triangle takes vertices 0 to 2, so the box's indices must start at 3. The loops below
  // skip it by starting at triangle 1 and vertex 3.
  g.AddTriangles({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2});  // earlier content shifts indices
  g.AddBox(box);

  // Six faces of two triangles each, plus the one added first.
  ASSERT_EQ(g.triangleCount(), 13u);
  ASSERT_EQ(g.solids.size(), 1u);
  const glm::vec3 full = 2.0f * box.halfExtents;
  // The full size is 4 x 1 x 2, so the surface is 2 * (4 + 2 + 8) = 28.
  const float surface = 2 * (full.x * full.y + full.y * full.z + full.x * full.z);
  float area = 0;
  for (size_t t = 1; t < g.triangleCount(); ++t) {
    const glm::vec3 n = Normal(g, t);
    area += glm::length(n) / 2;
    // A box is convex, so an outward normal always points away from its centre.
    EXPECT_GT(glm::dot(n, Centroid(g, t) - box.center), 0) << "triangle " << t << " faces inwards";
  }
  EXPECT_NEAR(area, surface, 1e-3f);
  const auto corners = box.Corners();
  for (size_t v = 3; v < g.vertices.size(); ++v) {
    float nearest = 1e9f;
    for (const glm::vec3& c : corners) nearest = std::min(nearest, glm::distance(c, g.vertices[v]));
    EXPECT_LT(nearest, 1e-4f) << "vertex " << v << " is not a corner";
  }
}

TEST(NavGeometryTest, FloorOfAStandingBoxFacesUp) {
  engine::NavGeometry g;
  g.AddBox({{0, 0.5f, 0}, {1, 0, 0, 0}, {1, 0.5f, 1}});
  int upward = 0;
  for (size_t t = 0; t < g.triangleCount(); ++t)
    if (glm::normalize(Normal(g, t)).y > 0.99f) {
      ++upward;
      EXPECT_NEAR(Centroid(g, t).y, 1, 1e-5f);
    }
  EXPECT_EQ(upward, 2);
}

TEST(NavGeometryTest, BoxInteriorHoldsPointsInsideButNotOnTop) {
  const engine::NavBox box{
      {0, 1, 0}, glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)), {2, 1, 0.5f}};
  struct Case {
    glm::vec3 point;
    bool buried;
  };
  // The box spans heights 0 to 2. With 0.1 at both ends, -0.2 is too low and 1.95 is above the 1.9
  // limit. The 45 degree yaw turns local +X towards (1, 0, -1), so (1.2, 1, -1.2) lies 1.7 m along
  // the half length of 2, while its mirror lies 1.7 m across a half width of 0.5.
  const Case cases[] = {
      {{0, 1, 0}, true},        {{0, 0, 0}, true},       // floor under the box, within `below`
      {{0, -0.2f, 0}, false},   {{0, 1.95f, 0}, false},  // below the margin; at the top
      {{1.2f, 1, -1.2f}, true},                          // along the turned long axis
      {{1.2f, 1, 1.2f}, false},                          // across it
  };
  const engine::BoxInterior interior(box, 0.1f, 0.1f);
  for (const Case& c : cases)
    EXPECT_EQ(interior.Contains(c.point), c.buried)
        << c.point.x << " " << c.point.y << " " << c.point.z;
}

}  // namespace
