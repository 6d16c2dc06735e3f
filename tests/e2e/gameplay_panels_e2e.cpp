// The panels over a running level: pausing and resuming, and the countdown running out into the
// continue offer and the fail panel.
#include <gtest/gtest.h>

#include <string>

#include "GamePlayLevel.h"

using e2e::DrivenGame;
using e2e::Json;
using e2e::StartIn;
using e2e::StartWithOk;

namespace {

constexpr double kPausedTimeScale = 0.00001;

double TimeScale(DrivenGame& game) {
  return game.Ok({{"cmd", "status"}})["timeScale"].get<double>();
}

// The pause panel stops the level only once its two-stage opening (0.6 s + 0.6 s) is over;
// resuming gives normal speed back at once, before the panel has closed.
TEST(GamePlayPause, StopsTheLevelWhenOpenAndResumesAtOnce) {
  DrivenGame game = StartIn(0);
  StartWithOk(game);
  game.Click("PlayerPanel/OpenPausePanel");
  EXPECT_TRUE(game.Visible("PausePanel"));
  EXPECT_EQ(TimeScale(game), 1.0);
  game.Advance(1.0);
  EXPECT_EQ(TimeScale(game), 1.0);
  EXPECT_FALSE(game.Visible("PausePanel/ClosePausePanel"));
  ASSERT_TRUE(game.Until({{"object", "PausePanel/ClosePausePanel"}, {"active", true}}, 0.5));
  EXPECT_NEAR(TimeScale(game), kPausedTimeScale, 1e-9);

  const std::string frozen = game.Text("TimerText");
  game.Advance(3.0);
  EXPECT_EQ(game.Text("TimerText"), frozen);

  game.Click("PausePanel/ClosePausePanel");
  EXPECT_EQ(TimeScale(game), 1.0);
  EXPECT_TRUE(game.Visible("PausePanel")) << "the panel closes in its own time";
  EXPECT_TRUE(game.Until({{"object", "PausePanel"}, {"active", false}}, 2.0));
}

// Level 0 runs 60 s: the first time-out offers the continue panel while the level goes on; the
// decline button fails the level at once.
TEST(GamePlayTimeOut, TheFirstTimeOutOffersToContinueAndDecliningFails) {
  DrivenGame game = StartIn(0);
  StartWithOk(game);
  game.Advance(58.0);
  EXPECT_FALSE(game.Visible("ContinuePanel"));
  ASSERT_TRUE(game.Until({{"object", "ContinuePanel"}, {"active", true}}, 3.0));
  EXPECT_EQ(game.Text("TimerText"), "00:00");
  EXPECT_EQ(game.Ok({{"cmd", "text"}, {"name", "TimerText"}})["color"], Json::array({1, 0, 0, 1}));
  ASSERT_TRUE(game.Until({{"object", "ContinuePanel/CancelWatchVideo"}, {"active", true}}, 1.0));
  EXPECT_TRUE(game.Visible("ContinuePanel/WatchVideo"));
  EXPECT_EQ(TimeScale(game), 1.0) << "the level goes on behind the offer";
  EXPECT_FALSE(game.Visible("FailedPanel"));

  game.Click("ContinuePanel/CancelWatchVideo");
  EXPECT_FALSE(game.Visible("ContinuePanel"));
  EXPECT_TRUE(game.Visible("FailedPanel"));
  ASSERT_TRUE(game.Until({{"object", "FailedPanel/Restart"}, {"active", true}}, 2.0));
  EXPECT_NEAR(TimeScale(game), kPausedTimeScale, 1e-9);
}

// A continue bought with a watched video gives 50 s; when those run out too, the level fails
// without a second offer. Needs the driver's scripted ad networks.
TEST(GamePlayTimeOut, AfterAContinueTheNextTimeOutFails) {
  DrivenGame game = StartIn(0);
  Json fill =
      game.Ask({{"cmd", "ad_fill"}, {"network", "Unity"}, {"kind", "rewarded"}, {"fill", true}});
  if (!fill.value("ok", false)) GTEST_SKIP() << "no scripted ad networks yet: " << fill.dump();
  StartWithOk(game);
  // After the first frame, which applies the (absent) remote configuration. "Unity" has its video
  // ready by itself, without a load from the main menu.
  game.Ok({{"cmd", "set_record"},
           {"fields", {{"RewardedVideoServer", true}, {"FirstPriorityRewarded", "Unity"}}}});
  ASSERT_TRUE(game.Until({{"object", "ContinuePanel/WatchVideo"}, {"active", true}}, 63.0));
  game.Click("ContinuePanel/WatchVideo");
  ASSERT_TRUE(game.Until({{"object", "ContinuePanel"}, {"active", true}}, 1.0));
  game.Ok({{"cmd", "ad_finish"}, {"outcome", "completed"}});
  game.Ok({{"cmd", "frames"}, {"count", 2}});
  EXPECT_EQ(game.Text("TimerText"), "00:49");
  game.Advance(48.0);
  EXPECT_FALSE(game.Visible("FailedPanel"));
  EXPECT_TRUE(game.Until({{"object", "FailedPanel"}, {"active", true}}, 4.0));
  EXPECT_FALSE(game.Visible("ContinuePanel"));
}

}  // namespace
