// The chores in the real farm, through the driver as a player does them: the egg basket that
// fills, the pipe that takes 1 s + 2 s of game time and 2 s of real time to run the water, the
// milking that needs the bucket, and the crops that fall once cut.
#include <gtest/gtest.h>

#include <string>

#include "GamePlayLevel.h"

using e2e::DrivenGame;
using e2e::Json;
using e2e::StartIn;
using e2e::StartWithOk;

namespace {

// Walks to the item, waits for the grab button and clicks it. A failed ASSERT here leaves only
// this helper: the click is skipped, but the calling test goes on, so its later checks can fail
// for the same cause.
void Take(DrivenGame& game, const std::string& item) {
  game.Ok({{"cmd", "walk"}, {"to", item}, {"seconds", 15}});
  ASSERT_TRUE(game.Until({{"object", "PlayerPanel/GrabButton"}, {"active", true}}, 1.0)) << item;
  game.Click("PlayerPanel/GrabButton");
}

// Game time, as opposed to RealTime below. Tests take the difference of two readings, so the
// starting value of either clock does not matter.
double GameTime(DrivenGame& game) {
  return game.Ok({{"cmd", "status"}})["game"];
}

double RealTime(DrivenGame& game) {
  return game.Ok({{"cmd", "status"}})["real"];
}

TEST(GamePlayEggs, TheBasketShowsEachEggTakenAndTheLastWinsOneAndAHalfSecondsLater) {
  DrivenGame game = StartIn(6);
  StartWithOk(game);
  Take(game, "EggCollectingBasket");
  EXPECT_TRUE(game.Visible("BucketFPS"));
  EXPECT_EQ(game.Text("MissionObjective"), "Now Collect Eggs and add in basket.");
  const char* eggs[] = {"BasketEgg1", "BasketEgg2", "BasketEgg3"};
  for (const char* egg : eggs) EXPECT_FALSE(game.Visible(egg));
  // Counts the eggs taken before the current one, so after a grab the basket eggs 0 to n must
  // show. The nests are visited as 3, 1, 2, yet the basket must fill as 1, 2, 3: taking
  // Level6/Egg3 first shows BasketEgg1 alone.
  int n = 0;
  // The breakfast level's basket holds eggs of the same names, so the nests' go by their level.
  for (const char* nest : {"Level6/Egg3", "Level6/Egg1", "Level6/Egg2"}) {
    Take(game, nest);
    EXPECT_FALSE(game.Visible(nest));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(game.Visible(eggs[i]), i <= n) << eggs[i];
    ++n;
  }
  // Read straight after the last grab, before any waiting. The panel must still be hidden 1.4 s
  // later and open within the next 0.3 s, and the clock difference narrows that to 1.45 to 1.55 s.
  const double taken = RealTime(game);
  game.Advance(1.4);
  EXPECT_FALSE(game.Visible("WinPanel"));
  ASSERT_TRUE(game.Until({{"object", "WinPanel"}, {"active", true}}, 0.3));
  EXPECT_NEAR(RealTime(game) - taken, 1.5, 0.05);
}

TEST(GamePlayPipe, TheSpannerButtonNeedsTheSpannerAndThePipeAndTheRepairRunsOnTime) {
  DrivenGame game = StartIn(5);
  StartWithOk(game);
  // The button needs two things at once, so each is tried alone first: here the pipe without the
  // spanner, then the spanner away from the pipe.
  game.Ok({{"cmd", "walk"}, {"to", "PipeLeak"}, {"seconds", 15}});
  game.Advance(0.3);
  EXPECT_FALSE(game.Visible("SpannerBtn")) << "no spanner yet";
  Take(game, "Spanner");
  EXPECT_FALSE(game.Visible("SpannerBtn")) << "not by the pipe";
  game.Ok({{"cmd", "walk"}, {"to", "PipeLeak"}, {"seconds", 15}});
  ASSERT_TRUE(game.Until({{"object", "PlayerPanel/SpannerBtn"}, {"active", true}}, 1.0));
  // Read before the click, so that the whole repair is measured. The 4 s limit below only bounds
  // the wait; the tolerance of 0.05 s round 3.0 is the real check.
  const double pressedGame = GameTime(game);
  game.Click("PlayerPanel/SpannerBtn");
  EXPECT_TRUE(game.Visible("AnimatedSpanner"));
  ASSERT_TRUE(game.Until({{"object", "Sprinkler1"}, {"active", true}}, 4.0));
  EXPECT_NEAR(GameTime(game) - pressedGame, 3.0, 0.05);
  EXPECT_TRUE(game.Visible("EndCutCamLvl6"));
  EXPECT_FALSE(game.Visible("PlayerCamera"));
  // The first sprinkler ends the stretch measured in game time and begins the one measured in real
  // time, so this must be read before waiting for the win panel.
  const double waterReal = RealTime(game);
  ASSERT_TRUE(game.Until({{"object", "WinPanel"}, {"active", true}}, 3.0));
  EXPECT_NEAR(RealTime(game) - waterReal, 2.0, 0.05);
}

TEST(GamePlayMilking, TheCowOffersNothingUntilTheBucketIsTaken) {
  DrivenGame game = StartIn(7);
  StartWithOk(game);
  game.Ok({{"cmd", "walk"}, {"to", "StallGate"}, {"seconds", 15}});
  ASSERT_TRUE(game.Until({{"object", "PlayerPanel/OPenDoorButton"}, {"active", true}}, 1.0));
  game.Click("PlayerPanel/OPenDoorButton");
  game.Advance(1.6);
  // The first visit is made without the bucket and stays half a second, so a button that merely
  // comes late would be noticed. The second visit goes to the same place, which leaves the bucket
  // as the difference.
  game.Ok({{"cmd", "walk"}, {"to", "MilkingPlace"}, {"seconds", 15}});
  game.Advance(0.5);
  EXPECT_FALSE(game.Visible("MilkCowBtn"));
  Take(game, "MilkBucket");
  game.Ok({{"cmd", "walk"}, {"to", "MilkingPlace"}, {"seconds", 20}});
  ASSERT_TRUE(game.Until({{"object", "PlayerPanel/MilkCowBtn"}, {"active", true}}, 1.0));
  game.Click("PlayerPanel/MilkCowBtn");
  EXPECT_TRUE(game.Visible("FilledMilkBucket"));
  ASSERT_TRUE(game.Until({{"object", "WinPanel"}, {"active", true}}, 2.5));
}

TEST(GamePlayCrops, ACutCropTipsOverThenFallsOnTheCutLayer) {
  DrivenGame game = StartIn(8);
  StartWithOk(game);
  Take(game, "CropCutter");
  EXPECT_EQ(game.Text("MissionObjective"), "Goto the crops and cut all the crops.");
  game.Ok({{"cmd", "walk"}, {"to", "CropLane1North"}, {"seconds", 10}});
  game.Ok({{"cmd", "walk"}, {"to", "Crop01"}, {"seconds", 5}});
  // Read on arrival, before the crop has had time to change. The later readings follow it in
  // order: the layer after 2.2 s, then the height a second after that, which must be below -1.
  const Json standing = game.Object("Crop01");
  EXPECT_EQ(standing["layer"], "Default");
  game.Advance(2.2);
  const Json fallen = game.Object("Crop01");
  EXPECT_EQ(fallen["layer"], "CropCut");
  game.Advance(1.0);
  EXPECT_LT(game.Object("Crop01")["position"][1].get<double>(), -1.0) << "it fell";
  EXPECT_FALSE(game.Visible("WinPanel")) << "one crop of 56";
}

}  // namespace
