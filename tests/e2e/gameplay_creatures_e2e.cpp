// The cow of level 10 and the wolf of level 11 in the real farm, and the levels' own things
// staying out of the other levels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GamePlayLevel.h"

using e2e::DrivenGame;
using e2e::Json;
using e2e::StartIn;
using e2e::StartWithOk;

namespace {

TEST(GamePlayWolf, AWolfLeftAloneReachesTheFarmAndTheLevelFails) {
  DrivenGame game = StartIn(11);
  StartWithOk(game);
  EXPECT_TRUE(game.Visible("Wolf"));
  ASSERT_TRUE(game.Until({{"object", "DeadCam"}, {"active", true}}, 45.0));
  EXPECT_FALSE(game.Visible("PlayerCamera"));
  const double attacked = game.Ok({{"cmd", "status"}})["game"];
  ASSERT_TRUE(game.Until({{"object", "FailedPanel"}, {"active", true}}, 3.0));
  EXPECT_NEAR(game.Ok({{"cmd", "status"}})["game"].get<double>() - attacked, 1.5, 0.05);
  EXPECT_FALSE(game.Visible("WinPanel"));
}

TEST(GamePlayCow, WithoutTheWhistleTheCowKeepsToHerPasture) {
  DrivenGame game = StartIn(10);
  StartWithOk(game);
  game.Advance(30.0);
  const Json at = game.Object("RunawayCow")["position"];
  EXPECT_GT(at[0].get<double>(), 24.0) << at.dump();
  EXPECT_LT(at[2].get<double>(), -12.0) << at.dump();
  EXPECT_FALSE(game.Visible("WinPanel"));
  EXPECT_FALSE(game.Visible("WhistleBtn")) << "not before the whistle is taken";
}

// What each level shows of the vehicle, the weeds and the animals once it runs.
TEST(GamePlayLevelThings, EachLevelShowsOnlyItsOwnVehicleWeedsAndAnimals) {
  struct Case {
    int level;
    bool tractor, weeds, cow, wolf;
  };
  for (const Case& c : {Case{0, false, false, false, false}, Case{8, true, false, false, false},
                        Case{9, true, true, false, false}, Case{10, false, false, true, false},
                        Case{11, false, false, false, true}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    DrivenGame game = StartIn(c.level);
    StartWithOk(game);
    EXPECT_EQ(game.Visible("Tractor"), c.tractor);
    EXPECT_EQ(game.Visible("Weed17"), c.weeds);
    EXPECT_EQ(game.Visible("RunawayCow"), c.cow);
    EXPECT_EQ(game.Visible("Wolf"), c.wolf);
    EXPECT_TRUE(game.Visible("Windmill/Rotor"));
  }
}

TEST(GamePlaySpinners, TheCeilingFanTurnsOneStepAFrameAndTheWindmillsRotorTurns) {
  DrivenGame game = StartIn(3);
  auto euler = [&](const char* name) { return game.Object(name)["euler"]; };
  const Json fan = euler("CeilingFan/Blades");
  const Json rotor = euler("Windmill/Rotor");
  game.Ok({{"cmd", "frames"}, {"count", 5}});
  // The fan hangs level, so its turn is all yaw: 6 degrees a frame.
  EXPECT_NEAR(
      std::fmod(euler("CeilingFan/Blades")[1].get<double>() - fan[1].get<double>() + 360.0, 360.0),
      30.0, 0.01);
  EXPECT_NE(euler("Windmill/Rotor"), rotor);
}

}  // namespace
