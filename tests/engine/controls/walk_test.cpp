/*
 * Checks how the player walks: heading and speed from held keys, game time, falling, walls and
 * input set by code. The walking tests build ground and a player, run frames with keys held and
 * compare the distance covered with walkSpeed times the time. Keys stay in the input state until a
 * test changes them, so one assignment lasts for a whole run. Several tests first run 0.2 s so
 * that the drop onto the ground does not spoil the measurement.
 */
#include <cmath>

#include "ControlsFixture.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct WalkCase {
  const char* name;
  std::set<std::string> keys;
  float yaw;          // degrees the player is turned right
  // Must have length 1, because it is multiplied by walkSpeed to get the expected distance.
  glm::vec3 heading;  // world direction it must go
};

class WalkTest : public ControlsFixture, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkTest, KeysWalkRelativeToTheYawAtWalkSpeed) {
  Ground();
  Player(GetParam().yaw);
  GoLive();
  RunSeconds(0.2);  // settle onto the ground
  const glm::vec3 start = player->transform().position();

  rt.input().keysHeld = GetParam().keys;
  // The expected distance uses the game time that really passed between the two readings, not an
  // assumed second.
  const double before = Time::time();
  RunSeconds(1.0);
  const float elapsed = static_cast<float>(Time::time() - before);
  const glm::vec3 moved = player->transform().position() - start;

  const glm::vec3 expected = GetParam().heading * fps->walkSpeed * elapsed;
  EXPECT_NEAR(moved.x, expected.x, 0.05f);
  EXPECT_NEAR(moved.z, expected.z, 0.05f);
  EXPECT_NEAR(moved.y, 0.0f, 0.02f) << "it stays on the ground";
}

// In the last case w and d point 45 degrees to the right of the player, who is turned 90 to the
// left. That leaves 45 to the left of +z, which is (-0.707, 0, 0.707).
INSTANTIATE_TEST_SUITE_P(
    Headings, WalkTest,
    ::testing::Values(
        WalkCase{"Forward", {"w"}, 0.0f, {0, 0, 1}}, WalkCase{"Back", {"s"}, 0.0f, {0, 0, -1}},
        WalkCase{"Right", {"d"}, 0.0f, {1, 0, 0}},
        WalkCase{"LeftArrow", {"left"}, 0.0f, {-1, 0, 0}},
        WalkCase{"ForwardTurnedRight", {"w"}, 90.0f, {1, 0, 0}},
        WalkCase{"ForwardTurnedAround", {"up"}, 180.0f, {0, 0, -1}},
        WalkCase{"DiagonalTurnedLeft", {"w", "d"}, -90.0f, {-std::sqrt(0.5f), 0, std::sqrt(0.5f)}}),
    [](const auto& info) { return std::string(info.param.name); });

class WalkTimeScaleTest : public ControlsFixture, public ::testing::WithParamInterface<float> {};

TEST_P(WalkTimeScaleTest, DistanceFollowsGameTime) {
  Ground();
  Player();
  GoLive();
  RunSeconds(0.2);
  const float startZ = player->transform().position().z;
  // Set after settling, so that the player is on the ground even in the case with scale 0, where
  // it must not move at all.
  Time::setTimeScale(GetParam());
  rt.input().keysHeld = {"w"};
  RunSeconds(1.0);  // one second of real time
  EXPECT_NEAR(player->transform().position().z - startZ, fps->walkSpeed * GetParam(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Scales, WalkTimeScaleTest, ::testing::Values(1.0f, 0.5f, 0.0f));

TEST_F(ControlsFixture, FallsOntoTheGroundAndStaysThere) {
  Ground();
  Player();
  // Replaces the height that Player set, so the fall is 3 units down to the resting height of 1.
  player->transform().localPosition.y = 4.0f;
  GoLive();
  RunSeconds(2.0);
  EXPECT_NEAR(player->transform().position().y, 1.0f, 0.05f);
  EXPECT_TRUE(player->GetComponent<CharacterController>()->isGrounded());
  // Another second shows that the player neither sinks nor bounces once it has landed.
  RunSeconds(1.0);
  EXPECT_NEAR(player->transform().position().y, 1.0f, 0.05f);
}

TEST_F(ControlsFixture, WalksThroughTheCharacterControllerSoWallsStopIt) {
  Ground();
  Player();
  auto& wall = scene->Create("Wall");
  // The wall is 1 deep and centred at z = 3, so its near face is at 2.5.
  wall.transform().localPosition = {0, 1.5f, 3.0f};
  wall.AddComponent<BoxCollider>().size = {10, 3, 1};
  GoLive();
  rt.input().keysHeld = {"w"};
  RunSeconds(3.0);  // 12 m of walking towards a wall 2.5 m away
  // The player's centre must stay 0.5 short of the face, at about 2.0. The lower bound below shows
  // that it did walk up to the wall.
  EXPECT_LT(player->transform().position().z, 2.5f - 0.5f + 0.05f);
  EXPECT_GT(player->transform().position().z, 1.5f);
}

TEST_F(ControlsFixture, CodeInputReplacesTheControlsUntilCleared) {
  Ground();
  Player();
  GoLive();
  RunSeconds(0.2);
  rt.input().keysHeld = {"w"};
  fps->SetMoveInput({1.0f, 0.0f});  // strafe right at full speed despite the key
  glm::vec3 start = player->transform().position();
  RunSeconds(0.5);
  glm::vec3 moved = player->transform().position() - start;
  EXPECT_NEAR(moved.x, fps->walkSpeed * 0.5f, 0.05f);
  EXPECT_NEAR(moved.z, 0.0f, 0.01f);

  // The w key has been held all along, so it must take over again without being set anew.
  fps->ClearMoveInput();
  start = player->transform().position();
  RunSeconds(0.5);
  moved = player->transform().position() - start;
  EXPECT_NEAR(moved.x, 0.0f, 0.01f);
  EXPECT_NEAR(moved.z, fps->walkSpeed * 0.5f, 0.05f);
}

TEST_F(ControlsFixture, AddsACharacterControllerWhenContentLeftItOut) {
  Ground();
  auto& bare = scene->Create("Bare");
  bare.transform().localPosition = {0, 1.02f, 0};
  bare.AddComponent<FirstPersonController>();
  GoLive();
  // An ASSERT, since walking makes no sense without the character controller.
  ASSERT_NE(bare.GetComponent<CharacterController>(), nullptr);
  rt.input().keysHeld = {"w"};
  RunSeconds(0.5);
  // At the walk speed of 4 half a second covers about 2 units. The bound is loose because nothing
  // ran beforehand to let the player settle.
  EXPECT_GT(bare.transform().position().z, 1.5f);
}

}  // namespace
