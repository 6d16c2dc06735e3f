/*
 * Covers the hint button's blinking, the hint panel it opens, paying for a hint with coins, and
 * the picture a level shows. Most tests go through OpenHintPanel, which starts the level and taps
 * the button; from then on the time scale is 0, so waits are in real seconds. Children 0 and 1 of
 * the panel are the offers, 2 is the back button and 3 the picture that replaces the offers after
 * an unlock.
 */
#include "LevelScene.h"
#include "engine/core/Time.h"
#include "engine/services/Settings.h"
#include "game/level/LevelRules.h"
#include "game/online/SaveForm.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class HintTest : public LevelScene {
 protected:
  // Starts a hint level and opens the hint panel with its button, as the player does.
  void OpenHintPanel(int level) {
    Build(AtLevel(level));
    StartLevelByOk();
    Click(*hintButton);
  }
  engine::GameObject& onLook() const { return *ui->OnHintButton; }
  engine::GameObject& offLook() const { return *ui->OffHintButton; }
};

TEST_F(HintTest, TheButtonSwitchesLooksEveryHalfRealSecondAlsoWhileTheGameStandsStill) {
  Build(AtLevel(3));
  rt.RunFrame();
  std::vector<std::pair<double, bool>> changes;  // real time, OnHintButton shown
  bool lastOn = onLook().activeSelf();
  // Runs frames for the given real time and notes each change of look with the time it was seen.
  // The two looks must be opposite at each change.
  auto watch = [&](double seconds) {
    const double end = realNow() + seconds;
    while (realNow() < end) {
      rt.RunFrame();
      if (onLook().activeSelf() != lastOn) {
        lastOn = onLook().activeSelf();
        changes.emplace_back(realNow(), lastOn);
        EXPECT_NE(onLook().activeSelf(), offLook().activeSelf());
      }
    }
  };
  watch(1.2);
  // The second stretch runs with game time stopped, so a blink driven by game time would leave too
  // few changes. Together the stretches last 2.8 s, which at one change per half second gives at
  // least five.
  engine::Time::setTimeScale(0.0f);
  watch(1.6);
  ASSERT_GE(changes.size(), 5u);
  for (size_t i = 1; i < changes.size(); ++i) {
    EXPECT_NEAR(changes[i].first - changes[i - 1].first, 0.5, 1.5 * kFrame);
    EXPECT_NE(changes[i].second, changes[i - 1].second);
  }
  EXPECT_EQ(changes.front().second, false) << "the first blink goes to the off look (counter 0)";
}

TEST_F(HintTest, TheButtonStopsTheGameAtOnceAndTheOffersGrowInTurnInRealTime) {
  OpenHintPanel(5);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(playerPanel.root->activeSelf());
  EXPECT_TRUE(hintPanel.root->activeSelf());
  RunUntilOpen(hintPanel);
  auto scale = [&](size_t i) { return hintPanel.child(i).transform().localScale.x; };
  EXPECT_EQ(scale(0), 0.0f);
  // Each offer must reach full size within 0.4 s while the next one is still at 0, which proves
  // that they grow one after another. Game time stands still here, so the growth has to use real
  // time.
  ASSERT_TRUE(RunUntil([&] { return scale(0) == 1.0f; }, 0.4));
  EXPECT_EQ(scale(1), 0.0f);
  ASSERT_TRUE(RunUntil([&] { return scale(1) == 1.0f; }, 0.4));
  EXPECT_EQ(scale(2), 0.0f);
  ASSERT_TRUE(RunUntil([&] { return scale(2) == 1.0f; }, 0.4));
}

TEST_F(HintTest, BackLetsTheGameRunAtOnceAndClosesThePanelInAboutASecond) {
  OpenHintPanel(8);
  // The back button is the last to grow in, and it cannot be tapped while its scale is 0.
  RunRealSeconds(1.1);
  const std::string frozen = timerText->text;
  Click(hintPanel.button(2));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // The two waits bracket the closing: the panel is still there after 0.9 s and gone after 1.1 s.
  RunRealSeconds(0.9);
  EXPECT_TRUE(hintPanel.root->activeSelf());
  RunRealSeconds(0.2);
  EXPECT_FALSE(hintPanel.root->activeSelf());
  EXPECT_TRUE(playerPanel.root->activeSelf());
  EXPECT_NE(timerText->text, frozen) << "the countdown runs again";
}

struct Purse {
  int coins;
  bool unlocks;
  int coinsAfter;
};

class HintCoinsTest : public HintTest, public ::testing::WithParamInterface<Purse> {};

TEST_P(HintCoinsTest, TwoHundredFiftyCoinsUnlockTheHintAndAreSaved) {
  const Purse p = GetParam();
  OpenHintPanel(3);
  // The purse is set after the panel has opened, so the price has to be checked against the coins
  // held at the click.
  record->Coins = p.coins;
  RunRealSeconds(1.0);
  Click(hintPanel.button(0));
  EXPECT_EQ(record->Coins, p.coinsAfter);
  EXPECT_EQ(hintPanel.child(3).activeSelf(), p.unlocks);
  EXPECT_EQ(hintPanel.child(0).activeSelf(), !p.unlocks);
  EXPECT_EQ(hintPanel.child(1).activeSelf(), !p.unlocks);
  // A refused purchase writes nothing, so the key exists only after an unlock.
  EXPECT_EQ(engine::PlayerPrefs::HasKey("GameData"), p.unlocks);
  if (p.unlocks) {
    // Reading the stored form back shows that the save came after the coins were taken, not
    // before.
    EXPECT_EQ(game::ReadSaveForm(engine::PlayerPrefs::GetString("GameData"))->Coins, p.coinsAfter);
  }
}

// 250 is the exact price and 249 the nearest miss; 1000 leaves 750, so only the price is taken,
// not the whole purse.
INSTANTIATE_TEST_SUITE_P(Coins, HintCoinsTest,
                         ::testing::Values(Purse{250, true, 0}, Purse{249, false, 249},
                                           Purse{1000, true, 750}, Purse{0, false, 0}));

class HintPictureTest : public HintTest,
                        public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(HintPictureTest, ShowsTheLevelsOwnPicture) {
  const auto [level, picture] = GetParam();
  OpenHintPanel(level);
  // Calls the success handler directly, so neither coins nor a video decide the result.
  hint->OnHIntSuccessfulyGot();
  // HintIndex is a position in LevelHintImage, not a level number: level 8 gives 2, the third
  // picture.
  EXPECT_EQ(hint->HintIndex, picture);
  EXPECT_EQ(hint->HintImages->sprite, hint->LevelHintImage[static_cast<size_t>(picture)]);
}

INSTANTIATE_TEST_SUITE_P(Levels, HintPictureTest,
                         ::testing::Values(std::pair{3, 0}, std::pair{5, 1}, std::pair{8, 2},
                                           std::pair{10, 3}));

TEST_F(HintTest, AHintNumberWithoutAPictureShowsTheImageWithoutReadingPastTheList) {
  Build(AtLevel(1));
  rt.RunFrame();
  hint->HintIndex = 9;  // as a scene might leave it on a level without a hint
  hint->OnHIntSuccessfulyGot();
  // The number is left as it was and no sprite is set, yet the image object still comes on.
  EXPECT_EQ(hint->HintIndex, 9);
  EXPECT_EQ(hint->HintImages->sprite, nullptr);
  EXPECT_TRUE(hint->HintImages->gameObject().activeSelf());
}

TEST_F(HintTest, ReopeningAfterTheUnlockShowsThePictureAndOnlyTheBackButton) {
  OpenHintPanel(10);
  record->Coins = 600;
  RunRealSeconds(1.0);
  Click(hintPanel.button(0));
  Click(hintPanel.button(2));
  // Longer than the roughly one second the panel takes to close, so that the button opens it
  // afresh.
  RunRealSeconds(1.5);
  ASSERT_FALSE(hintPanel.root->activeSelf());

  Click(*hintButton);
  RunRealSeconds(1.0);
  EXPECT_TRUE(hintPanel.child(3).activeSelf());
  EXPECT_FALSE(hintPanel.child(0).activeSelf());
  EXPECT_FALSE(hintPanel.child(1).activeSelf());
  EXPECT_EQ(hintPanel.child(2).transform().localScale.x, 1.0f);
  // 600 coins less one payment of 250 leave 350; a second payment would leave 100.
  EXPECT_EQ(record->Coins, 350) << "no second payment";
}

}  // namespace
