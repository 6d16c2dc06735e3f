/*
 * Checks the level countdown: the text it shows, when it turns red, and what follows a time-out.
 * Most tests build level 10 with a chosen level time, switch the timer on by hand and step frames
 * until a given text or panel appears; the last one lets the level start it. The first tick falls
 * in the timer's first frame, so a level time of 30 is first seen as 00:29, and the expected
 * readings and waits below count from there.
 */
#include "LevelScene.h"
#include "engine/core/Time.h"
#include "game/level/LevelRules.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
const glm::vec4 kRed{1, 0, 0, 1};

struct Shown {
  float seconds;
  const char* text;
};

class TimerFormatTest : public ::testing::TestWithParam<Shown> {};

TEST_P(TimerFormatTest, ShowsMinutesAndSecondsWithTwoDigitsEach) {
  EXPECT_EQ(game::TimerScript::FormatTime(GetParam().seconds), GetParam().text);
}

// Fractions round down, so 59.5 shows 59 and -0.5 gives -1 in both fields. That negative reading
// is the one the test with a fractional level time waits for.
INSTANTIATE_TEST_SUITE_P(Times, TimerFormatTest,
                         ::testing::Values(Shown{65, "01:05"}, Shown{9, "00:09"},
                                           Shown{720, "12:00"}, Shown{0, "00:00"},
                                           Shown{59.5f, "00:59"}, Shown{3599, "59:59"},
                                           Shown{6000, "100:00"}, Shown{-0.5f, "-01:-01"}));

class TimerTest : public LevelScene {
 protected:
  // Switches the timer on as the level start does, and runs its first frame.
  void StartTimer() {
    timer->gameObject().SetActive(true);
    rt.RunFrame();
  }
  bool Red() const { return timerText->color == kRed; }
};

TEST_F(TimerTest, CountsDownWholeSecondsTurnsRedBelowTenAndOffersTheContinuePanel) {
  Build(AtLevel(10).LevelTime(30));
  rt.RunFrame();
  StartTimer();
  EXPECT_EQ(timerText->text, "00:29");
  EXPECT_FALSE(Red());
  const double first = gameNow();

  ASSERT_TRUE(RunUntil([&] { return timerText->text == "00:10"; }, 30));
  EXPECT_FALSE(Red());
  ASSERT_TRUE(RunUntil([&] { return timerText->text == "00:09"; }, 2));
  EXPECT_TRUE(Red());
  ASSERT_TRUE(RunUntil([&] { return timerText->text == "00:00"; }, 12));
  // From 00:29 to 00:00 there are 29 ticks, each up to one frame late, so the total may drift by
  // 29/60, about 0.48 seconds.
  EXPECT_NEAR(gameNow() - first, 29.0, 29 * kFrame) << "a tick is a second plus at most a frame";

  EXPECT_FALSE(offer.root->activeSelf());
  const double zero = gameNow();
  ASSERT_TRUE(RunUntil([&] { return offer.root->activeSelf(); }, 2));
  EXPECT_NEAR(gameNow() - zero, 1.0, 2 * kFrame);
  EXPECT_EQ(timer->live, 1);
  EXPECT_TRUE(timer->LevelCompleteOrFailed);
  EXPECT_FALSE(failed.root->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the level goes on behind the continue panel";
}

TEST_F(TimerTest, AfterTheContinueRewardTheTextStaysRedAndTheNextTimeOutFails) {
  Build(AtLevel(10).LevelTime(3));
  rt.RunFrame();
  StartTimer();
  ASSERT_TRUE(RunUntil([&] { return offer.root->activeSelf(); }, 5));
  ui->OnRewardedVideoChecker();
  rt.RunFrame();
  // The reward reads 00:49 after one frame, which fits 50 seconds with the first taken off at
  // once, just as 30 shows 00:29.
  EXPECT_EQ(timerText->text, "00:49");
  EXPECT_TRUE(Red()) << "the red is never set back";
  EXPECT_FALSE(timer->LevelCompleteOrFailed);

  // The limit covers 49 seconds down to zero, one more second until the time-out, and up to a
  // frame of delay per tick.
  ASSERT_TRUE(RunUntil([&] { return failed.root->activeSelf(); }, 52));
  EXPECT_EQ(timerText->text, "00:00");
  EXPECT_FALSE(offer.root->activeSelf()) << "no second continue";
}

TEST_F(TimerTest, StandsStillWhileTheGameIsPausedAndGoesOnFromThere) {
  Build(AtLevel(10).LevelTime(30));
  rt.RunFrame();
  StartTimer();
  // The first tick is immediate and three more follow at 1, 2 and 3 seconds, so 30 becomes 26.
  // Stopping at 3.5 keeps the pause half a second away from a tick.
  RunRealSeconds(3.5);
  const std::string shown = timerText->text;
  EXPECT_EQ(shown, "00:26");
  engine::Time::setTimeScale(game::levels::kPausedTimeScale);
  RunRealSeconds(5);
  EXPECT_EQ(timerText->text, shown);
  engine::Time::setTimeScale(1);
  // Half of the current second had passed before the pause, so 1.1 seconds more reaches the next
  // tick but not the one after it.
  RunRealSeconds(1.1);
  EXPECT_EQ(timerText->text, "00:25");
}

// A level time with a fraction passes zero without ever being exactly zero; the time-out still
// comes, one second after the first negative reading.
TEST_F(TimerTest, ALevelTimeWithAFractionStillTimesOut) {
  // The readings go 1.5, 0.5, -0.5, so the text passes through 00:00 before it turns negative.
  Build(AtLevel(10).LevelTime(2.5f));
  rt.RunFrame();
  StartTimer();
  ASSERT_TRUE(RunUntil([&] { return timerText->text == "-01:-01"; }, 4));
  ASSERT_TRUE(RunUntil([&] { return offer.root->activeSelf(); }, 1.5));
  EXPECT_EQ(timer->live, 1);
}

TEST_F(TimerTest, ALevelTimeOfZeroNeverStartsTheCountdown) {
  Build(AtLevel(10).LevelTime(0));
  rt.RunFrame();
  StartTimer();
  RunRealSeconds(3);
  EXPECT_EQ(timerText->text, "");
  EXPECT_FALSE(timer->clock);
  EXPECT_FALSE(offer.root->activeSelf());
  EXPECT_FALSE(failed.root->activeSelf());
}

TEST_F(TimerTest, TheCountdownBeginsWithTheLevelNotDuringTheOpeningShot) {
  Build(AtLevel(10).LevelTime(30));
  RunRealSeconds(3.0);
  EXPECT_EQ(timerText->text, "");
  ASSERT_TRUE(RunUntil([&] { return timerText->text == "00:29"; }, 1.0));
  // The opening shot lasts about 3.333 seconds, and a couple of frames pass before the first tick
  // shows.
  EXPECT_NEAR(gameNow(), 3.333 + 2 * kFrame, 2 * kFrame);
}

}  // namespace
