/*
 * Compares the world-space bounds of each collider type with corners worked out by hand. A case
 * pairs a function that adds the collider with a position, a rotation and a scale; the test places
 * an object, adds the collider and reads its bounds while the scene is still pending.
 */
#include <functional>

#include "PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {
struct BoundsCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::function<Collider&(GameObject&)> make;
  glm::vec3 position, eulerDegrees, scale;
  glm::vec3 min, max;
};

class WorldBounds : public PhysicsFixture, public ::testing::WithParamInterface<BoundsCase> {};

// The raised centre puts the box's underside at the object's origin: it spans y = 0 to 1, x = -1
// to 1 and z = -2 to 2. A quarter turn about Y swaps the last two, as "BoxTurned" expects.
Collider& UnitBox(GameObject& o) {
  auto& box = o.AddComponent<BoxCollider>();
  box.size = {2, 1, 4};
  box.center = {0, 0.5f, 0};
  return box;
}
// Offset along X, so that scaling Y by 3 shows two rules at once: the radius grows to 1.5 while
// the centre stays at x = 1, giving -0.5 to 2.5.
Collider& Ball(GameObject& o) {
  auto& s = o.AddComponent<SphereCollider>();
  s.radius = 0.5f;
  s.center = {1, 0, 0};
  return s;
}
// The height includes the round ends: 3 m reaches 1.5 m each way, not 2 m.
Collider& Pill(GameObject& o) {
  auto& c = o.AddComponent<CapsuleCollider>();
  c.radius = 0.5f;
  c.height = 3.0f;
  return c;
}
// Turned 90 degrees about Z at x = 3, the centre offset (0, 1, 0) becomes (-1, 0, 0). The capsule
// stands upright around x = 2, from 1.5 to 2.5.
Collider& Walker(GameObject& o) {
  auto& c = o.AddComponent<CharacterController>();
  c.radius = 0.5f;
  c.height = 2.0f;
  c.center = {0, 1, 0};
  return c;
}
}  // namespace

TEST_P(WorldBounds, CoverTheShapeWhereverItIs) {
  const BoundsCase& c = GetParam();
  auto& o = Make("Thing", c.position);
  o.transform().setEulerAngles(c.eulerDegrees);
  o.transform().localScale = c.scale;
  Collider& collider = c.make(o);
  glm::vec3 min, max;
  collider.worldBounds(min, max);  // works before the scene is live: navigation reads it then
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(min[i], c.min[i], 1e-4f) << "axis " << i;
    EXPECT_NEAR(max[i], c.max[i], 1e-4f) << "axis " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Collider, WorldBounds,
    ::testing::Values(
        BoundsCase{"Box", UnitBox, {10, 0, 0}, {0, 0, 0}, {1, 1, 1}, {9, 0, -2}, {11, 1, 2}},
        BoundsCase{"BoxTurned", UnitBox, {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {-2, 0, -1}, {2, 1, 1}},
        BoundsCase{"BoxScaled", UnitBox, {0, 0, 0}, {0, 0, 0}, {2, 2, 1}, {-2, 0, -2}, {2, 2, 2}},
        BoundsCase{"SphereOffset",
                   Ball,
                   {0, 5, 0},
                   {0, 0, 0},
                   {1, 1, 1},
                   {0.5f, 4.5f, -0.5f},
                   {1.5f, 5.5f, 0.5f}},
        BoundsCase{"SphereScaledTakesTheLargestAxis",
                   Ball,
                   {0, 0, 0},
                   {0, 0, 0},
                   {1, 3, 1},
                   {-0.5f, -1.5f, -1.5f},
                   {2.5f, 1.5f, 1.5f}},
        BoundsCase{"CapsuleUpright",
                   Pill,
                   {0, 0, 0},
                   {0, 0, 0},
                   {1, 1, 1},
                   {-0.5f, -1.5f, -0.5f},
                   {0.5f, 1.5f, 0.5f}},
        BoundsCase{"CapsuleLaidDown",
                   Pill,
                   {0, 0, 0},
                   {0, 0, 90},
                   {1, 1, 1},
                   {-1.5f, -0.5f, -0.5f},
                   {1.5f, 0.5f, 0.5f}},
        BoundsCase{"ControllerStaysUpright",
                   Walker,
                   {3, 0, 0},
                   {0, 0, 90},
                   {1, 1, 1},
                   // the centre offset turns with the object; the capsule does not
                   {2.5f - 1.0f, -1.0f, -0.5f},
                   {3.5f - 1.0f, 1.0f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });
