// The hint button of levels 3, 5, 8 and 10 and the hint bought with coins.
#include <gtest/gtest.h>

#include <string>

#include "GamePlayLevel.h"

using e2e::DrivenGame;
using e2e::Json;
using e2e::StartIn;
using e2e::StartWithOk;

namespace {

class HintButton : public ::testing::TestWithParam<int> {};

// Shown only on the four hint levels, and there it swaps its two looks every half second.
TEST_P(HintButton, IsShownAndBlinksOnlyOnTheHintLevels) {
  const int level = GetParam();
  const bool hasHint = level == 3 || level == 5 || level == 8 || level == 10;
  DrivenGame game = StartIn(level);
  StartWithOk(game);
  EXPECT_EQ(game.Visible("MainHintBtn"), hasHint);
  if (!hasHint) return;
  // The phase of the blinking is not known here, so the test compares samples half a second apart
  // instead of expecting a given look. If the first is lit, the second must be unlit and the third
  // lit again; starting unlit gives the reverse.
  const bool litBefore = game.Visible("MainHintBtn/OnHintButton");
  game.Advance(0.5);
  const bool litAfter = game.Visible("MainHintBtn/OnHintButton");
  EXPECT_NE(litBefore, litAfter);
  EXPECT_NE(litAfter, game.Visible("MainHintBtn/OffHintButton"));
  game.Advance(0.5);
  EXPECT_EQ(game.Visible("MainHintBtn/OnHintButton"), litBefore);
}

// Takes in all four hint levels and three others, among them 0 and 11, so a button shown
// everywhere or nowhere fails.
INSTANTIATE_TEST_SUITE_P(GamePlay, HintButton, ::testing::Values(0, 2, 3, 5, 8, 10, 11));

// One attempt to buy a hint. The picture is null where the purchase must fail, and it is read only
// when unlocks is true.
struct Purchase {
  int level;
  int coins;
  bool unlocks;
  const char* picture;
};

class HintForCoins : public ::testing::TestWithParam<Purchase> {};

// 250 coins buy the level's hint picture, and the balance is saved at once; 249 buy nothing.
TEST_P(HintForCoins, TwoHundredFiftyCoinsUnlockTheLevelsPicture) {
  const Purchase p = GetParam();
  DrivenGame game = StartIn(p.level);
  game.Ok({{"cmd", "set_record"}, {"fields", {{"Coins", p.coins}}}});
  StartWithOk(game);
  game.Click("PlayerPanel/MainHintBtn");
  // The scale is exactly 0 here, so game time stands still while the hint panel is open.
  EXPECT_EQ(game.Ok({{"cmd", "status"}})["timeScale"], 0.0);
  EXPECT_FALSE(game.Visible("PlayerPanel"));
  game.Advance(1.0);  // the panel and its offers grow in, in real time
  game.Click("HintPanel/CoinsBtn");
  game.Ok({{"cmd", "frames"}, {"count", 1}});

  EXPECT_EQ(game.Visible("HintPanel/HintImages"), p.unlocks);
  EXPECT_EQ(game.Visible("HintPanel/CoinsBtn"), !p.unlocks);
  // With 900 coins 650 must be left, while 249 coins stay 249. The same figure is then checked in
  // the live record and, after a purchase, in the stored one.
  const int left = p.unlocks ? p.coins - 250 : p.coins;
  EXPECT_EQ(game.Ok({{"cmd", "record"}})["record"]["Coins"], left);
  if (p.unlocks) {
    EXPECT_EQ(game.Ok({{"cmd", "image"}, {"name", "HintPanel/HintImages"}})["sprite"], p.picture);
    Json entries = game.Ok({{"cmd", "prefs"}})["entries"];
    ASSERT_TRUE(entries.contains("GameData"));
    // The stored entry is itself JSON held as text, so it needs a second parse before its fields
    // can be read.
    EXPECT_EQ(Json::parse(entries["GameData"].get<std::string>())["Coins"], left);
  }

  game.Click("HintPanel/BackBtn");
  EXPECT_EQ(game.Ok({{"cmd", "status"}})["timeScale"], 1.0);
  EXPECT_TRUE(game.Until({{"object", "PlayerPanel"}, {"active", true}}, 2.0));
}

// 250 and 249 sit on either side of the price, and 900 shows that the price is subtracted and the
// balance not simply emptied.
INSTANTIATE_TEST_SUITE_P(GamePlay, HintForCoins,
                         ::testing::Values(Purchase{3, 250, true, "HintFeedTheChickens"},
                                           Purchase{5, 900, true, "HintMendThePipe"},
                                           Purchase{8, 250, true, "HintCutTheCrops"},
                                           Purchase{10, 250, true, "HintWhistleTheCowHome"},
                                           Purchase{5, 249, false, nullptr}),
                         [](const auto& info) {
                           // Level 5 occurs twice, so the coins must be part of the name to keep
                           // it unique: Level5With900Coins and Level5With249Coins.
                           return "Level" + std::to_string(info.param.level) + "With" +
                                  std::to_string(info.param.coins) + "Coins";
                         });

}  // namespace
