/*
 * Checks the arithmetic of transforms: composing a child's world pose from its parent, converting
 * Euler angles to a rotation and back, keeping the pose across a change of parent, and turning
 * towards a point.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {
void ExpectNear(glm::vec3 a, glm::vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(Transform, WorldPoseComesThroughTheParents) {
  Runtime rt;
  auto& parent = GameObject::Create("P");
  parent.transform().localPosition = {10, 0, 0};
  parent.transform().setEulerAngles({0, 90, 0});
  parent.transform().localScale = glm::vec3(2);
  auto& child = GameObject::Create("C", &parent);
  child.transform().localPosition = {0, 0, 1};
  // Yaw 90 turns forward (+Z) to +X; scale 2 doubles the offset.
  ExpectNear(child.transform().position(), {12, 0, 0});
  ExpectNear(child.transform().forward(), {1, 0, 0});
  // Setting a world position solves for the local one: the offset from the parent is (0, 5, 0),
  // yaw leaves it alone, and dividing by scale 2 gives 2.5.
  child.transform().setPosition({10, 5, 0});
  ExpectNear(child.transform().position(), {10, 5, 0});
  ExpectNear(child.transform().localPosition, {0, 2.5f, 0});
}

TEST(Transform, EulerAnglesRoundTrip) {
  // Angles are compared, not rotations, so 270 and 350 must come back as such and not as the
  // equivalent -90 and -10.
  for (glm::vec3 e : {glm::vec3(0, 0, 0), glm::vec3(30, 45, 10), glm::vec3(0, 270, 0),
                      glm::vec3(350, 120, 5), glm::vec3(10, 0, 200)}) {
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
    ExpectNear(Transform::ToEuler(Transform::FromEuler(e)), e, 1e-2f);
  }
}

TEST(Transform, SetParentKeepsTheWorldPose) {
  Runtime rt;
  auto& a = GameObject::Create("A");
  a.transform().localPosition = {1, 2, 3};
  auto& b = GameObject::Create("B");
  b.transform().localPosition = {5, 0, 0};
  b.transform().setEulerAngles({0, 45, 0});
  a.SetParent(&b);
  ExpectNear(a.transform().position(), {1, 2, 3});
  EXPECT_EQ(b.child(0), &a);
  // With false the world pose need not survive, so just the link is checked.
  a.SetParent(nullptr, false);
  EXPECT_EQ(a.parent(), nullptr);
}

TEST(Transform, LookAtFacesTheTarget) {
  Runtime rt;
  auto& a = GameObject::Create("A");
  a.transform().LookAt({-3, 0, 0});
  ExpectNear(a.transform().forward(), {-1, 0, 0});
}
