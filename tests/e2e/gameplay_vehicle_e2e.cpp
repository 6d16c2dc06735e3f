// The farm vehicle of levels 8 and 9: the crosshair on it, getting in and out.
#include <gtest/gtest.h>

#include <string>

#include "GamePlayLevel.h"

using e2e::DrivenGame;
using e2e::Json;
using e2e::StartIn;
using e2e::StartWithOk;

namespace {

// Level 9 has both the tractor and the weeds, and the drive below heads for a weed.
constexpr int kWeedLevel = 9;

// The colour comes back as an array of four numbers, the last being alpha, and is compared
// exactly, without a tolerance.
Json CrossHairColour(DrivenGame& game) {
  return game.Ok({{"cmd", "image"}, {"name", "CrossHair"}})["color"];
}

// Looks through the names listed as the parent's children and wants an exact match. It tells
// whether the player is attached to the tractor, which visibility alone cannot show.
bool HasChild(DrivenGame& game, const std::string& parent, const std::string& child) {
  const Json object = game.Object(parent);
  for (const Json& name : object["children"])
    if (name == child) return true;
  return false;
}

// Standing by the tractor, in its zone: the enter button shows.
void WalkUpToTheTractor(DrivenGame& game) {
  // The level is started here, so a test calls this straight after StartIn and must not press OK
  // itself. The result of the walk is not examined; the enter button appearing is the proof of
  // having arrived.
  StartWithOk(game);
  game.Ok({{"cmd", "walk"}, {"to", "Tractor"}, {"seconds", 1.5}});
  ASSERT_TRUE(game.Until({{"object", "EnterCarBtn"}, {"active", true}}, 2.0));
}

TEST(GamePlayVehicle, TheCrosshairIsRedOnTheTractorAndWhiteElsewhere) {
  DrivenGame game = StartIn(kWeedLevel);
  WalkUpToTheTractor(game);
  const Json red = Json::array({1.0, 0.0, 0.0, 1.0});
  const Json white = Json::array({1.0, 1.0, 1.0, 1.0});
  game.Ok({{"cmd", "look"}, {"at", "Tractor"}});
  // Gives the crosshair two frames to follow the new view before its colour is read; the same is
  // done after each look.
  game.Ok({{"cmd", "frames"}, {"count", 2}});
  EXPECT_EQ(CrossHairColour(game), red);
  game.Ok({{"cmd", "look"}, {"at", "PlayerPos9"}});  // away, over open ground
  game.Ok({{"cmd", "frames"}, {"count", 2}});
  EXPECT_EQ(CrossHairColour(game), white);
  // Aims at a part of the tractor instead of the whole, and comes after white, so the colour must
  // also be able to turn back to red.
  game.Ok({{"cmd", "look"}, {"at", "Tractor/Body/Bonnet"}});
  game.Ok({{"cmd", "frames"}, {"count", 2}});
  EXPECT_EQ(CrossHairColour(game), red);
}

TEST(GamePlayVehicle, GettingInHandsOverCameraControlsAndButtonsAndGettingOutGivesThemBack) {
  DrivenGame game = StartIn(kWeedLevel);
  WalkUpToTheTractor(game);
  EXPECT_FALSE(game.Visible("VehicleCam"));
  EXPECT_FALSE(game.Visible("VehicleUI"));
  EXPECT_TRUE(game.Visible("FPSUI/MoveStick"));

  game.Click("EnterCarBtn");
  EXPECT_TRUE(game.Visible("VehicleCam"));
  EXPECT_FALSE(game.Visible("PlayerCamera"));
  EXPECT_FALSE(game.Visible("Player"));
  EXPECT_TRUE(HasChild(game, "Tractor", "Player")) << "the player rides along";
  EXPECT_FALSE(game.Visible("EnterCarBtn"));
  EXPECT_TRUE(game.Visible("ExitCarBtn"));
  EXPECT_TRUE(game.Visible("VehicleUI/Throttle"));
  EXPECT_FALSE(game.Visible("FPSUI"));

  // Only movement is tested, not arrival: more than 3 units along z, in either direction, within 3
  // s of driving towards the weed.
  const Json start = game.Object("Tractor")["position"];
  const Json drove = game.Ok({{"cmd", "drive"}, {"to", "Weed01"}, {"seconds", 3}});
  const Json moved = game.Object("Tractor")["position"];
  EXPECT_GT(std::abs(moved[2].get<double>() - start[2].get<double>()), 3.0) << drove.dump();

  game.Click("ExitCarBtn");
  // Read after the drive and the exit, so the player is compared with where the exit point is now,
  // on all three axes.
  const Json exitAt = game.Object("ExitPosition")["position"];
  const Json playerAt = game.Object("Player")["position"];
  for (int axis = 0; axis < 3; ++axis)
    EXPECT_NEAR(playerAt[axis].get<double>(), exitAt[axis].get<double>(), 1e-3) << axis;
  EXPECT_TRUE(game.Visible("Player"));
  EXPECT_TRUE(game.Visible("PlayerCamera"));
  EXPECT_FALSE(HasChild(game, "Tractor", "Player"));
  EXPECT_FALSE(game.Visible("VehicleCam"));
  EXPECT_FALSE(game.Visible("ExitCarBtn"));
  EXPECT_FALSE(game.Visible("VehicleUI"));
  EXPECT_TRUE(game.Visible("FPSUI/MoveStick"));
  // Half a second is allowed for the button to come back wrongly while the player stands at the
  // exit point. The short walk that follows must bring it back.
  game.Advance(0.5);
  EXPECT_FALSE(game.Visible("EnterCarBtn")) << "not until the player walks back to it";
  game.Ok({{"cmd", "walk"}, {"to", "Tractor"}, {"seconds", 1.0}});
  EXPECT_TRUE(game.Visible("EnterCarBtn"));
}

}  // namespace
