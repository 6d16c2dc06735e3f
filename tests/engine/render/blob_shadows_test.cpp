#include <gtest/gtest.h>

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
