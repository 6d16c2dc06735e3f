/*
 * Checks, without a scene or a runtime, how held keys and the stick become a move vector with x to
 * the right and y forward. A table covers KeyboardMove, and a single test covers how
 * PlayerMoveInput chooses between the two sources.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/controls/MoveInput.h"

using namespace engine;

namespace {

struct KeysCase {
  std::set<std::string> keys;
  glm::vec2 expected;
};

class KeyboardMoveTest : public ::testing::TestWithParam<KeysCase> {};

TEST_P(KeyboardMoveTest, MapsWasdAndArrowsToAUnitDirection) {
  const glm::vec2 move = KeyboardMove(GetParam().keys);
  EXPECT_NEAR(move.x, GetParam().expected.x, 1e-5f);
  EXPECT_NEAR(move.y, GetParam().expected.y, 1e-5f);
}

// Forward and right together make (1, 1), of length sqrt(2). Scaled to length 1, each part is
// sqrt(0.5), about 0.707.
const float kDiagonal = std::sqrt(0.5f);
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardMoveTest,
    ::testing::Values(KeysCase{{}, {0, 0}}, KeysCase{{"w"}, {0, 1}}, KeysCase{{"up"}, {0, 1}},
                      KeysCase{{"s"}, {0, -1}}, KeysCase{{"down"}, {0, -1}},
                      KeysCase{{"a"}, {-1, 0}}, KeysCase{{"left"}, {-1, 0}},
                      KeysCase{{"d"}, {1, 0}}, KeysCase{{"right"}, {1, 0}},
                      KeysCase{{"w", "d"}, {kDiagonal, kDiagonal}},
                      KeysCase{{"w", "up"}, {0, 1}},       // the same way twice is not faster
                      KeysCase{{"w", "s"}, {0, 0}},        // opposite keys cancel
                      KeysCase{{"space", "e"}, {0, 0}}));  // other keys do not walk

TEST(PlayerMoveInput, TheStickWinsOverKeysWhenOffCentre) {
  InputState in;
  in.keysHeld = {"w"};
  EXPECT_EQ(PlayerMoveInput(in), glm::vec2(0, 1));
  // The w key is still held, yet no forward part may remain: the stick replaces the keys. Its half
  // deflection must also survive without being stretched to length 1.
  in.moveStick = {0.5f, 0.0f};
  EXPECT_EQ(PlayerMoveInput(in), glm::vec2(0.5f, 0.0f));
  // (3, 4) has length 5, so it comes out as (0.6, 0.8).
  in.moveStick = {3.0f, 4.0f};  // out of range: kept to unit length
  EXPECT_NEAR(glm::length(PlayerMoveInput(in)), 1.0f, 1e-5f);
  EXPECT_NEAR(PlayerMoveInput(in).x, 0.6f, 1e-5f);
}

}  // namespace
