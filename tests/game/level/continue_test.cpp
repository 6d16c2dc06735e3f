/*
 * Checks the offer that can open over a running level: when its buttons appear, what each one
 * does, and where a video reward ends up. The first three tests start a level through OK, open the
 * offer with `ui` and wait until its body has grown before clicking. The parameterised one skips
 * the animations and sets the panels' states by hand.
 */
#include "LevelScene.h"
#include "engine/core/Time.h"

namespace {

class ContinueTest : public LevelScene {};

TEST_F(ContinueTest, TheOfferOpensWhileTheLevelRunsAndShowsItsButtonsWhenOpen) {
  Build(AtLevel(9));
  StartLevelByOk();
  ui->OpenContinuePanel();
  EXPECT_TRUE(offer.root->activeSelf());
  EXPECT_FALSE(offer.child(0).activeSelf());
  RunUntilOpen(offer);
  EXPECT_TRUE(offer.child(0).activeSelf());
  EXPECT_TRUE(offer.child(1).activeSelf());
  // An open offer leaves the game running, unlike the win, fail and pause panels, which stop it
  // once they are open.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ContinueTest, DecliningRemovesTheOfferAtOnceAndFails) {
  Build(AtLevel(9));
  StartLevelByOk();
  ui->OpenContinuePanel();
  RunUntilOpen(offer);
  Click(offer.button(1));
  // No frame runs between the click and this check, so the offer has to go without a closing
  // animation.
  EXPECT_FALSE(offer.root->activeSelf());
  EXPECT_TRUE(failed.root->activeSelf());
  EXPECT_EQ(EffectsPlayed().back(), "GenericButtonClip");
}

TEST_F(ContinueTest, WatchingAsksForAVideoAndLeavesTheOfferOpenUntilARewardComes) {
  Build(AtLevel(9));
  StartLevelByOk();
  ui->OpenContinuePanel();
  RunUntilOpen(offer);
  Click(offer.button(0));
  RunRealSeconds(1.0);
  EXPECT_TRUE(offer.root->activeSelf());
  EXPECT_TRUE(offer.child(0).activeSelf());
  EXPECT_TRUE(offer.child(1).activeSelf());
}

struct Dispatch {
  bool hintOpen;
  bool offerOpen;
  bool toHint;
  bool toContinue;
};

class RewardDispatchTest : public LevelScene, public ::testing::WithParamInterface<Dispatch> {};

TEST_P(RewardDispatchTest, TheRewardGoesToTheOnePanelThatIsOpen) {
  const Dispatch d = GetParam();
  Build(AtLevel(5));
  StartLevelByOk();
  // 7 is neither the granted 50 nor a likely default, and both flags start true, so a continue has
  // to change all three values to pass.
  timer->timeLeft = 7;
  timer->LevelCompleteOrFailed = true;
  timer->clock = true;
  hintPanel.root->SetActive(d.hintOpen);
  offer.root->SetActive(d.offerOpen);

  ui->OnRewardedVideoChecker();

  EXPECT_EQ(hint->HintImages->gameObject().activeSelf(), d.toHint);
  EXPECT_EQ(timer->timeLeft, d.toContinue ? 50.0f : 7.0f);
  EXPECT_EQ(timer->LevelCompleteOrFailed, !d.toContinue);
  EXPECT_EQ(timer->clock, !d.toContinue);
  if (d.toContinue) {
    RunRealSeconds(0.5);
    EXPECT_FALSE(offer.root->activeSelf()) << "the offer closes";
  }
}

// A reward is delivered only when exactly one panel is open. With both or neither open it is
// dropped: no hint image, and the timer keeps its 7 seconds.
INSTANTIATE_TEST_SUITE_P(Panels, RewardDispatchTest,
                         ::testing::Values(Dispatch{true, false, true, false},
                                           Dispatch{false, true, false, true},
                                           Dispatch{true, true, false, false},
                                           Dispatch{false, false, false, false}));

}  // namespace
