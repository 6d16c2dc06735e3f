#include <gtest/gtest.h>

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/BlobShadows.h"

namespace engine {
namespace {

MeshInstance Mesh(PrimitiveKind kind, glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f),
                  float yawDegrees = 0.0f) {
  glm::mat4 world = glm::translate(glm::mat4(1.0f), position);
  world = glm::rotate(world, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
  return {kind, Shading::Flat, glm::scale(world, scale), glm::vec4(1.0f)};
}

class BlobShadowTest : public ::testing::Test {
 protected:
  std::vector<BlobShadow> Place(const std::vector<MeshInstance>& meshes,
                                const std::vector<size_t>& casters) {
    std::vector<BlobShadow> out;
    placer.Place(meshes, casters, out);
    return out;
  }
  BlobShadowPlacer placer;
};

TEST_F(BlobShadowTest, LiesOnTheGroundUnderTheCaster) {
  const auto shadows = Place({Mesh(PrimitiveKind::Plane, {0, 0.2f, 0}, {4, 1, 4}),
                              Mesh(PrimitiveKind::Sphere, {3, 0.7f, -2}, {0.8f, 0.8f, 0.8f})},
                             {1});
  ASSERT_EQ(shadows.size(), 1u);
  EXPECT_EQ(shadows[0].groundPoint, glm::vec3(3, 0.2f, -2));
  EXPECT_NEAR(shadows[0].radius, 0.48f, 1e-5f);
  EXPECT_GT(shadows[0].strength, 0.0f);
}

// A flat top inside the caster (the straw in a hen house on stilts) is not what it stands on.
TEST_F(BlobShadowTest, ATopInsideTheCasterIsNotItsGround) {
  const std::vector<MeshInstance> meshes = {
      Mesh(PrimitiveKind::Plane, {0, 0, 0}),
      Mesh(PrimitiveKind::Cube, {0, 1.45f, 0}, {2.4f, 1.5f, 2.8f}),   // foot at 0.7
      Mesh(PrimitiveKind::Cube, {0, 0.75f, 0}, {2.2f, 0.05f, 2.6f}),  // its floor, top 0.775
  };
  const auto shadows = Place(meshes, {1});
  ASSERT_FALSE(shadows.empty());
  for (const BlobShadow& shadow : shadows) EXPECT_NEAR(shadow.groundPoint.y, 0.0f, 1e-5f);
}

TEST_F(BlobShadowTest, TakesTheHighestTopBelowTheCasterNotOneAboveIt) {
  const std::vector<MeshInstance> meshes = {
      Mesh(PrimitiveKind::Plane, {0, 0, 0}, {10, 1, 10}),
      Mesh(PrimitiveKind::Cube, {0, 0.5f, 0}, {2, 1, 2}, 30),  // a table, turned: top at 1
      Mesh(PrimitiveKind::Cube, {0, 3.5f, 0}, {2, 1, 2}),      // a shelf above the egg
      Mesh(PrimitiveKind::Sphere, {0.5f, 1.25f, 0.5f}, {0.5f, 0.5f, 0.5f}),
  };
  const auto shadows = Place(meshes, {3});
  ASSERT_EQ(shadows.size(), 1u);
  EXPECT_NEAR(shadows[0].groundPoint.y, 1.0f, 1e-5f);
}

TEST_F(BlobShadowTest, UsesTheFootprintOfATurnedTop) {
  // A 2×0.2 board turned 90°: it runs along Z, so a point off along X is not over it.
  const std::vector<MeshInstance> meshes = {
      Mesh(PrimitiveKind::Plane, {0, 0, 0}, {10, 1, 10}),
      Mesh(PrimitiveKind::Cube, {0, 0.5f, 0}, {2, 1, 0.2f}, 90),
      Mesh(PrimitiveKind::Cube, {0, 2, 0.8f}, glm::vec3(0.3f)),  // over the board
      Mesh(PrimitiveKind::Cube, {0.8f, 2, 0}, glm::vec3(0.3f)),  // beside it
  };
  const auto shadows = Place(meshes, {2, 3});
  ASSERT_EQ(shadows.size(), 2u);
  EXPECT_NEAR(shadows[0].groundPoint.y, 1.0f, 1e-5f);
  EXPECT_NEAR(shadows[1].groundPoint.y, 0.0f, 1e-5f);
}

TEST_F(BlobShadowTest, FadesWithTheHeightAboveTheGround) {
  const std::vector<MeshInstance> meshes = {
      Mesh(PrimitiveKind::Plane, {0, 0, 0}), Mesh(PrimitiveKind::Cube, {0, 0.5f, 0}),
      Mesh(PrimitiveKind::Cube, {1, 2.0f, 0}), Mesh(PrimitiveKind::Cube, {2, 20.0f, 0})};
  const auto shadows = Place(meshes, {1, 2, 3});
  ASSERT_EQ(shadows.size(), 3u);
  EXPECT_GT(shadows[0].strength, shadows[1].strength);
  EXPECT_GT(shadows[1].strength, shadows[2].strength);
  EXPECT_GT(shadows[2].strength, 0.0f);
}

// A tree's crown stands well off the grass, yet its shadow must read nearly as clearly as that
// of a bush on it.
TEST_F(BlobShadowTest, AHighCrownStillReadsClearly) {
  const std::vector<MeshInstance> meshes = {
      Mesh(PrimitiveKind::Plane, {0, 0, 0}),
      Mesh(PrimitiveKind::Sphere, {0, 4.0f, 0}, glm::vec3(3)),
      Mesh(PrimitiveKind::Sphere, {3, 1.5f, 0}, glm::vec3(3))};
  const auto shadows = Place(meshes, {1, 2});
  ASSERT_EQ(shadows.size(), 2u);
  EXPECT_GE(shadows[0].strength, 0.7f * shadows[1].strength);
}

glm::vec2 Flat(glm::vec3 p) {
  return {p.x, p.z};
}

// A wall, a turned board or a pipe lying on the ground casts a band as wide as itself along its
// whole length, not one disc as wide as it is long.
TEST_F(BlobShadowTest, ALongCasterGetsARowOfDiscsEndToEnd) {
  struct Case {
    const char* what;
    MeshInstance caster;
    glm::vec2 from, to;  // the ends of its footprint's middle line
    float widest;        // no disc wider than this
  };
  MeshInstance pipe = Mesh(PrimitiveKind::Cylinder, {1, 0.1f, -2});
  pipe.world = glm::scale(glm::rotate(pipe.world, glm::radians(90.0f), glm::vec3(0, 0, 1)),
                          glm::vec3(0.2f, 3.0f, 0.2f));  // 6 m along x
  const std::vector<Case> cases = {
      {"a wall along x",
       Mesh(PrimitiveKind::Cube, {2, 1.5f, 1}, {6, 3, 0.3f}),
       {-1, 1},
       {5, 1},
       0.6f},
      {"a board turned to run along z",
       Mesh(PrimitiveKind::Cube, {0, 0.5f, 0}, {4, 0.2f, 0.4f}, 90),
       {0, -2},
       {0, 2},
       0.4f},
      {"a pipe on the ground", pipe, {-2, -2}, {4, -2}, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto shadows = Place({Mesh(PrimitiveKind::Plane, {0, 0, 0}), c.caster}, {1});
    ASSERT_GT(shadows.size(), 3u);
    const glm::vec2 along = glm::normalize(c.to - c.from);
    const float length = glm::distance(c.from, c.to);
    float first = length, last = 0.0f, gap = 0.0f;
    for (size_t i = 0; i < shadows.size(); ++i) {
      const glm::vec2 p = Flat(shadows[i].groundPoint) - c.from;
      EXPECT_NEAR(p.x * along.y - p.y * along.x, 0.0f, 1e-3f) << "off the line";
      EXPECT_LE(shadows[i].radius, c.widest);
      EXPECT_NEAR(shadows[i].groundPoint.y, 0.0f, 1e-5f);
      first = std::min(first, glm::dot(p, along));
      last = std::max(last, glm::dot(p, along));
      if (i > 0)
        gap = std::max(
            gap, glm::distance(Flat(shadows[i].groundPoint), Flat(shadows[i - 1].groundPoint)) /
                     shadows[i].radius);
    }
    EXPECT_LE(first, c.widest);
    EXPECT_GE(last, length - c.widest);
    EXPECT_LE(gap, 1.0f + 1e-4f) << "neighbouring discs overlap, so the band is whole";
  }
}

// However long the caster (the farm's fence rail is 92 m), its row stays bounded and whole.
TEST_F(BlobShadowTest, AVeryLongRowIsBoundedAndStillWhole) {
  const auto shadows = Place({Mesh(PrimitiveKind::Plane, {0, 0, 0}, {20, 1, 20}),
                              Mesh(PrimitiveKind::Cube, {0, 0.5f, 0}, {92, 0.12f, 0.08f})},
                             {1});
  ASSERT_GT(shadows.size(), 10u);
  EXPECT_LE(shadows.size(), 160u);
  const float spacing = shadows[1].groundPoint.x - shadows[0].groundPoint.x;
  EXPECT_LE(spacing, shadows[0].radius * (1.0f + 1e-4f));
  EXPECT_LE(shadows.front().groundPoint.x, -45.0f);
  EXPECT_GE(shadows.back().groundPoint.x, 45.0f);
}

TEST_F(BlobShadowTest, NoGroundNoShadow) {
  const std::vector<MeshInstance> meshes = {
      Mesh(PrimitiveKind::Plane, {0, 0, 0}),                   // 10×10 around the origin
      Mesh(PrimitiveKind::Plane, {0, 1, 0}, glm::vec3(1), 0),  // not below: above the caster
      Mesh(PrimitiveKind::Cube, {20, 1, 0}),                   // beyond the ground's edge
      Mesh(PrimitiveKind::Cube, {0, 0.5f, 0}),
  };
  std::vector<MeshInstance> tilted = meshes;
  tilted[0].world = glm::rotate(tilted[0].world, glm::radians(40.0f), glm::vec3(1, 0, 0));
  EXPECT_TRUE(Place(meshes, {2}).empty());
  EXPECT_TRUE(Place(tilted, {3}).empty()) << "a slope is not a flat top";
}

}  // namespace
}  // namespace engine
