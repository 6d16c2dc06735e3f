/*
 * Drives the panel that level 8 puts over its win panel, from its staggered entrance to its
 * closing, and checks what its rate button does. The tests win the level through the shared
 * fixture, step frames for a span of real time, then read child scales and active flags. Two of
 * them slow game time to the paused scale first, so an entrance that ran on game time would miss
 * its limits.
 */
#include "LevelScene.h"
#include "engine/core/Time.h"
#include "engine/services/Application.h"
#include "game/level/LevelRules.h"

namespace {

class RateUsTest : public LevelScene {
 protected:
  // Wins level 8, which opens the rate-us panel over the win panel.
  void WinLevelEight() {
    Build(AtLevel(8));
    StartLevelByOk();
    ui->OpenWinPanel();
  }
  float Scale(size_t child) const { return rateUsPanel.child(child).transform().localScale.x; }
};

TEST_F(RateUsTest, TheContentComesInWithinASecondOfRealTimeWhileTheGameIsStopped) {
  WinLevelEight();
  engine::Time::setTimeScale(game::levels::kPausedTimeScale);
  RunRealSeconds(1.0);
  EXPECT_EQ(rateUsPanel.body->transform().localScale.x, 1.0f);
  EXPECT_NEAR(Scale(0), 1.0f, 1e-3f) << "the stars' pulse barely moves in game time";
  EXPECT_EQ(Scale(1), 1.0f);
  EXPECT_EQ(Scale(2), 1.0f);
  EXPECT_TRUE(rateUsPanel.child(3).activeSelf());
}

TEST_F(RateUsTest, TheElementsComeInOneAfterAnother) {
  WinLevelEight();
  engine::Time::setTimeScale(game::levels::kPausedTimeScale);
  RunUntilOpen(rateUsPanel, 0.5);
  EXPECT_EQ(Scale(0), 0.0f);
  // The wait stops on the frame in which this element reaches full size, and the next one must
  // still be at zero in that same frame.
  ASSERT_TRUE(RunUntil([&] { return Scale(0) == 1.0f; }, 0.4));
  EXPECT_EQ(Scale(1), 0.0f);
  ASSERT_TRUE(RunUntil([&] { return Scale(1) == 1.0f; }, 0.4));
  EXPECT_EQ(Scale(2), 0.0f);
  EXPECT_FALSE(rateUsPanel.child(3).activeSelf());
  ASSERT_TRUE(RunUntil([&] { return rateUsPanel.child(3).activeSelf(); }, 0.4));
  EXPECT_EQ(Scale(2), 1.0f);
}

TEST_F(RateUsTest, ClosingHidesTheBackButtonAtOnceAndThePanelWithinASecond) {
  WinLevelEight();
  RunRealSeconds(1.5);
  Click(rateUsPanel.button(3));
  EXPECT_FALSE(rateUsPanel.child(3).activeSelf());
  EXPECT_TRUE(rateUsPanel.root->activeSelf());
  // The root stays active while the body shrinks to zero, so it is checked again only after
  // slightly more than the second allowed.
  RunRealSeconds(1.1);
  EXPECT_FALSE(rateUsPanel.root->activeSelf());
  EXPECT_EQ(rateUsPanel.body->transform().localScale.x, 0.0f);
}

TEST_F(RateUsTest, RateNowOpensTheStorePageAndLeavesThePanelOpen) {
  WinLevelEight();
  RunRealSeconds(1.5);
  Click(rateUsPanel.button(1));
  const auto& opened = rt.service<engine::Application>().opened();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.front(), "https://store.example/farmday");
  RunRealSeconds(0.5);
  EXPECT_TRUE(rateUsPanel.root->activeSelf());
}

}  // namespace
