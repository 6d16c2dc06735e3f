#include <cmath>

#include "PhysicsFixture.h"

using namespace engine;
using physics_test::Listener;
using physics_test::PhysicsFixture;

namespace {
constexpr float kGravityStep = -9.81f * 0.02f * 0.02f * 10.0f;  // a generous downward pull per step

// A player-sized controller (radius 0.5, height 2) standing on the ground at the origin.
class CharacterTest : public PhysicsFixture {
 protected:
  GameObject* player_ = nullptr;
  CharacterController* cc_ = nullptr;
  void SetUp() override {
    Ground();
    player_ = &Make("Player", {0, 1.0f + 0.02f, 0});
    cc_ = &player_->AddComponent<CharacterController>();
  }
  // Walks with `velocity` (m/s, horizontal) for a number of 0.02 s moves, pulled down meanwhile.
  void Walk(const glm::vec3& velocity, int moves) {
    for (int i = 0; i < moves; ++i) cc_->Move(velocity * 0.02f + glm::vec3(0, kGravityStep, 0));
  }
  glm::vec3 At() const { return player_->transform().position(); }
  // A ramp rising along +X from x = 2, `degrees` steep, wide in Z.
  void Ramp(float degrees) {
    auto& ramp = Box("Ramp", {0, 0, 0}, {20, 1, 20});
    const float a = glm::radians(degrees);
    ramp.transform().localRotation = glm::angleAxis(a, glm::vec3(0, 0, 1));
    // Put the slab's top face through the line y = 0 at x = 2.
    ramp.transform().localPosition = glm::vec3(2 + 10 * std::cos(a), 10 * std::sin(a), 0) -
                                     glm::vec3(-std::sin(a), std::cos(a), 0) * 0.5f;
  }
};
}  // namespace

TEST_F(CharacterTest, StandsOnTheGroundAndFallsOffItsEdge) {
  GoLive();
  Walk({0, 0, 0}, 5);
  EXPECT_TRUE(cc_->isGrounded());
  EXPECT_TRUE(HasFlag(cc_->collisionFlags(), CollisionFlags::Below));
  EXPECT_NEAR(At().y, 1.0f + cc_->skinWidth, 0.01f);

  player_->transform().localPosition = {150, 1.02f, 0};  // past the ground's edge at 100
  Walk({0, 0, 0}, 5);
  EXPECT_FALSE(cc_->isGrounded());
  EXPECT_LT(At().y, 1.0f);
}

TEST_F(CharacterTest, CannotWalkThroughAWall) {
  Box("Wall", {5, 1.5f, 0}, {1, 3, 10});
  GoLive();
  Walk({4, 0, 0}, 200);  // 16 m of walking at it
  EXPECT_LE(At().x, 4.5f - 0.5f);
  EXPECT_GT(At().x, 3.9f);
  EXPECT_TRUE(HasFlag(cc_->collisionFlags(), CollisionFlags::Sides));
  EXPECT_TRUE(cc_->isGrounded());
}

TEST_F(CharacterTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
  Box("Wall", {5, 1.5f, 0}, {1, 3, 40});
  GoLive();
  Walk({3, 0, 3}, 150);
  EXPECT_LE(At().x, 4.0f);
  EXPECT_GT(At().z, 8.0f);  // it kept going along the wall
}

TEST_F(CharacterTest, WalksOntoLowStepsButNotOntoHighOnes) {
  Box("Low", {3, 0.1f, -3}, {2, 0.2f, 2});   // top at 0.2 m
  Box("High", {3, 0.25f, 3}, {2, 0.5f, 2});  // top at 0.5 m
  auto& other = Make("Other", {0, 1.02f, 3});
  auto& second = other.AddComponent<CharacterController>();
  player_->transform().localPosition = {0, 1.02f, -3};
  GoLive();
  for (int i = 0; i < 100; ++i) {
    cc_->Move({0.04f, kGravityStep, 0});
    second.Move({0.04f, kGravityStep, 0});
  }
  EXPECT_NEAR(At().x, 4.0f, 0.05f);
  EXPECT_NEAR(At().y, 1.2f + cc_->skinWidth, 0.03f);               // up on the low step
  EXPECT_LT(other.transform().position().x, 2.0f - 0.5f + 0.01f);  // stopped at the high one
  EXPECT_NEAR(other.transform().position().y, 1.02f, 0.03f);
}

TEST_F(CharacterTest, ClimbsGentleSlopesButNotSteepOnes) {
  Ramp(25.0f);
  GoLive();
  Walk({3, 0, 0}, 100);             // 6 m of walking, the last 4 m of it up the slope
  EXPECT_NEAR(At().x, 6.0f, 0.1f);  // slopes do not slow the walk over the ground
  EXPECT_NEAR(At().y, 1.0f + 4.0f * std::tan(glm::radians(25.0f)), 0.15f);
  EXPECT_TRUE(cc_->isGrounded());
}

TEST_F(CharacterTest, SteepSlopeStopsIt) {
  Ramp(60.0f);
  GoLive();
  Walk({3, 0, 0}, 100);
  EXPECT_LT(At().x, 2.0f);
  EXPECT_LT(At().y, 1.0f + 0.5f);
}

TEST_F(CharacterTest, IsPushedOutOfAShapeThatMovedIntoIt) {
  auto& door = Box("Door", {0, 1, 2}, {4, 2, 1});
  GoLive();
  door.transform().localPosition = {0, 1, 0.6f};  // now overlapping the capsule by 0.4 m
  RunSteps(1);
  cc_->Move({0, kGravityStep, 0});
  EXPECT_LT(At().z, 0.6f - 0.5f - 0.5f + 0.01f);
}

TEST_F(CharacterTest, DoesNotMoveWhileDisabledOrInactive) {
  GoLive();
  cc_->setEnabled(false);
  EXPECT_EQ(cc_->Move({1, 0, 0}), CollisionFlags::None);
  EXPECT_EQ(At().x, 0.0f);
  cc_->setEnabled(true);
  player_->SetActive(false);
  cc_->Move({1, 0, 0});
  EXPECT_EQ(At().x, 0.0f);
  player_->SetActive(true);
  cc_->Move({1, 0, 0});
  EXPECT_NEAR(At().x, 1.0f, 1e-4f);
}

TEST_F(CharacterTest, IgnoresTheShapesItCarries) {
  auto& hand = Make("Hand", {0.4f, 0.5f, 0.6f}, player_);
  AddBox(hand, {0.2f, 0.2f, 1.0f});  // a tool sticking out in front
  Body(hand, 1, true);
  GoLive();
  Walk({2, 0, 0}, 50);
  EXPECT_NEAR(At().x, 2.0f, 0.01f);
}
