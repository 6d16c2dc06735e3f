/*
 * Sends JSON commands to a running game and checks where walking, driving and looking leave the
 * player or the car. Each test starts a game of its own, so none depends on what another has
 * moved. Results are read back from the objects in the scene, with distances taken on the ground
 * plane, and the last test expects movement commands to be refused where there is nothing to move.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DrivenGame.h"

using e2e::DrivenGame;
using e2e::Json;

namespace {
// Leaves out y (index 1), so a difference in height doesn't count as distance.
double FlatDistance(const Json& a, const Json& b) {
  return std::hypot(a[0].get<double>() - b[0].get<double>(),
                    a[2].get<double>() - b[2].get<double>());
}
}  // namespace

TEST(World, WalkGoesRoundTheWallToTheGate) {
  DrivenGame game({"--start-scene", "Testbed"});
  Json start = game.Object("Player")["position"];
  Json gate = game.Object("Gate")["position"];
  Json walk = game.Ok({{"cmd", "walk"}, {"to", "Gate"}, {"seconds", 30}});
  EXPECT_EQ(walk["arrived"], true);
  EXPECT_LE(FlatDistance(game.Object("Player")["position"], gate), 1.0);
  // The straight line crosses the wall; at 4 m/s the way round takes clearly longer than it would.
  double straight = FlatDistance(start, gate) / 4.0;
  EXPECT_GT(walk["game"].get<double>(), straight * 1.3);
}

TEST(World, WalkThatRunsOutOfTimeSaysSo) {
  DrivenGame game({"--start-scene", "Testbed"});
  Json walk = game.Ok({{"cmd", "walk"}, {"to", "Flag"}, {"seconds", 0.5}});
  EXPECT_EQ(walk["arrived"], false);
  // Half a second gives 30 frames, so the game steps at 60 frames a second here.
  EXPECT_EQ(walk["frames"], 30);
}

TEST(World, TheCarDrivesItselfToTheFlag) {
  DrivenGame game({"--start-scene", "Testbed"});
  Json drive = game.Ok({{"cmd", "drive"}, {"to", "Flag"}, {"seconds", 30}});
  EXPECT_EQ(drive["arrived"], true);
  EXPECT_LE(FlatDistance(game.Object("Car")["position"], game.Object("Flag")["position"]), 3.0);
}

TEST(World, LookTurnsThePlayerTowardsTheTarget) {
  DrivenGame game({"--start-scene", "Testbed"});
  game.Ok({{"cmd", "look"}, {"at", "Flag"}});
  // Player at (0, -10), flag at (20, 20): a yaw of atan2(20, 30).
  double yaw = game.Object("Player")["euler"][1].get<double>();
  // About 33.7 degrees. Yaw runs from +z towards +x, so the x difference is the first argument of
  // atan2.
  EXPECT_NEAR(yaw, std::atan2(20.0, 30.0) * 180.0 / M_PI, 0.5);
}

TEST(World, CommandsThatNeedAPlayerOrACarRefuseWithoutOne) {
  DrivenGame game;  // the first scene has neither
  EXPECT_EQ(game.Ask({{"cmd", "walk"}, {"to", "Cube"}, {"seconds", 1}})["ok"], false);
  EXPECT_EQ(game.Ask({{"cmd", "drive"}, {"to", "Cube"}, {"seconds", 1}})["ok"], false);
}
