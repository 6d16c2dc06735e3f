/*
 * Drives the "Admob", "Fb" and "Unity" adapters through scripted loads, shows and closes, and
 * checks their readiness, what is on the ad screen and which lines they log. A test scripts
 * whether a network fills a kind of ad and how late, calls the adapter, then runs frames until the
 * answer has had time to arrive. Finish ends a full-screen ad with a chosen outcome. AdapterTest
 * works on the adapters the manager made while nothing filled; UnityAdapterTest makes its own,
 * without a manager, so that a test can act before the adapter's first frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "AdsFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "platform/ads/AdmobSdk.h"
#include "platform/ads/FbSdk.h"

namespace {

using platform::ads::AdKind;
using platform::ads::AdOutcome;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using Lines = std::vector<std::string>;

// The adapters as the manager makes them, with no configuration (an empty address).
class AdapterTest : public AdsFixture {
 protected:
  // Fill is switched off before the manager starts, so that requests the adapters make while
  // starting come back empty and a test begins with no ad loaded.
  void SetUp() override {
    FillNothing();
    StartManager("");
    Frame();  // the adapters' own first frame
  }
  // The "Admob" adapter with a rewarded video loaded.
  game::AdmobMonetization& AdmobWithAVideo() {
    auto& admob = Adapter<game::AdmobMonetization>();
    SetFill("Admob", AdKind::Rewarded, true);
    admob.LoadRewardedVideoAdmob();
    // One second outlasts the 0.5 s latency that SetFill gives by default.
    RunFor(1.0);
    // An ASSERT cannot be used here, because it returns without a value and this function returns
    // a reference.
    EXPECT_TRUE(admob.AdmobRewardedLoaded());
    return admob;
  }
  // Gives false both when the button does not exist and when it or a parent is inactive.
  bool CloseButtonShown() {
    engine::GameObject* close = rt.FindByPath("AdScreen/AdCloseButton");
    return close && close->activeInHierarchy();
  }
  // The start is a line count taken earlier from the same log, so it must not exceed the present
  // count.
  Lines LinesSince(size_t start) {
    Lines all = log.lines();
    return Lines(all.begin() + static_cast<long>(start), all.end());
  }
};

// --- "Admob" -------------------------------------------------------------------------------------

TEST_F(AdapterTest, AdmobEventsComeOffTheMainThreadAndItsHandlersRunOnIt) {
  // The handler runs on another thread and can outlive this test's locals, so it shares ownership
  // of the id, and the atomic makes the write and the read below well defined.
  auto eventThread = std::make_shared<std::atomic<std::thread::id>>();
  platform::ads::admob::RewardBasedVideoAd::Instance().OnAdOpening.Subscribe(
      [eventThread](const auto&) { *eventThread = std::this_thread::get_id(); });
  auto& admob = AdmobWithAVideo();

  // Counted after the video has loaded, so lines logged during loading stay out of the comparison.
  const size_t before = log.lines().size();
  admob.ShowRewardedVideoAdmob();
  EXPECT_EQ(Showing(), "Admob rewarded");
  EXPECT_THAT(LinesSince(before), Not(Contains("HandleRewardBasedVideoOpened event received")))
      << "not in the call that showed it";
  Frame();  // the SDK's thread delivers by the end of this frame,
  Frame();  // and what it handed over runs at the start of this one
  EXPECT_NE(eventThread->load(), std::this_thread::get_id());
  EXPECT_THAT(LinesSince(before), ElementsAre("HandleRewardBasedVideoOpened event received",
                                              "HandleRewardBasedVideoStarted event received"));
}

TEST_F(AdapterTest, AdmobRewardedWatchedToTheEndLogsTheRewardAndLoadsTheNext) {
  auto& admob = AdmobWithAVideo();
  const size_t before = log.lines().size();
  admob.ShowRewardedVideoAdmob();
  // The extra 0.1 s is about six frames, room for the closing events to cross from the SDK's
  // thread to the main one.
  RunFor(platform::ads::AdScreen::kVideoLength + 0.1);  // the video ends by itself
  EXPECT_EQ(Showing(), "");
  // ElementsAre allows no extra line and no other order, so the reward has to come before the
  // close.
  EXPECT_THAT(LinesSince(before),
              ElementsAre("HandleRewardBasedVideoOpened event received",
                          "HandleRewardBasedVideoStarted event received",
                          "HandleRewardBasedVideoRewarded event received for 1 coins",
                          "HandleRewardBasedVideoClosed event received"));
  RunFor(1.0);
  EXPECT_TRUE(admob.AdmobRewardedLoaded()) << "the closed handler loaded the next video";
}

TEST_F(AdapterTest, AdmobRewardedClosedEarlyGivesNoReward) {
  auto& admob = AdmobWithAVideo();
  const size_t before = log.lines().size();
  admob.ShowRewardedVideoAdmob();
  RunFor(1.0);
  // Ends the video by hand one second in, before it can finish by itself.
  ASSERT_TRUE(Screen().Finish(AdOutcome::Skipped));
  RunFor(1.0);
  EXPECT_THAT(LinesSince(before), ElementsAre("HandleRewardBasedVideoOpened event received",
                                              "HandleRewardBasedVideoStarted event received",
                                              "HandleRewardBasedVideoClosed event received"));
  EXPECT_TRUE(admob.AdmobRewardedLoaded());
}

TEST_F(AdapterTest, AdmobReadinessTestsWithoutFillReplaceTheInterstitialAndTheLastCanShow) {
  auto& admob = Adapter<game::AdmobMonetization>();
  // This question has a side effect. The test never calls LoadInterstitialAdmob, yet an
  // interstitial is ready soon after fill is switched on, because a readiness test that finds
  // nothing loaded starts a new request.
  EXPECT_FALSE(admob.AdmobInterstitialLoaded());  // the first one, made with no fill
  SetFill("Admob", AdKind::Interstitial, true, 0.5);
  EXPECT_FALSE(admob.AdmobInterstitialLoaded());  // the second one, with fill
  // No readiness test may come during this wait, since it would replace the request that is still
  // loading.
  RunFor(1.0);
  ASSERT_TRUE(admob.AdmobInterstitialLoaded());
  admob.ShowInterstitialAdmob();
  EXPECT_EQ(Showing(), "Admob interstitial");
}

TEST_F(AdapterTest, AdmobClosingAnInterstitialStartsTheNextAtOnce) {
  auto& admob = Adapter<game::AdmobMonetization>();
  SetFill("Admob", AdKind::Interstitial, true);
  admob.LoadInterstitialAdmob();
  RunFor(1.0);
  ASSERT_TRUE(admob.AdmobInterstitialLoaded());
  admob.ShowInterstitialAdmob();
  RunFor(1.0);
  EXPECT_FALSE(CloseButtonShown()) << "not closable in its first moments";
  RunFor(platform::ads::AdScreen::kInterstitialCloseDelay);
  ASSERT_TRUE(CloseButtonShown());
  ASSERT_TRUE(Screen().Finish(AdOutcome::Closed));
  // Game time has to run at full speed again as soon as the ad is closed, before another frame.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  RunFor(1.0);
  EXPECT_TRUE(admob.AdmobInterstitialLoaded());
}

TEST_F(AdapterTest, AdmobRemovingABannerNeverShownDoesNothing) {
  auto& admob = Adapter<game::AdmobMonetization>();
  admob.DestroyBannerAdmob();
  admob.DestroyBannerAdmob();
  EXPECT_EQ(BannerNetwork(), "");
}

TEST_F(AdapterTest, AdmobShowingTheBannerAgainLeavesOneBanner) {
  auto& admob = Adapter<game::AdmobMonetization>();
  SetFill("Admob", AdKind::Banner, true, 0.1);
  admob.ShowBannerAdmob();
  RunFor(0.5);
  admob.ShowBannerAdmob();
  RunFor(0.5);
  // The scene starts empty, so a first banner left behind would show up here as a second canvas.
  EXPECT_EQ(rt.FindObjectsOfType<engine::Canvas>().size(), 1u);
  admob.DestroyBannerAdmob();
  EXPECT_EQ(BannerNetwork(), "");
}

// --- "Fb" ----------------------------------------------------------------------------------------

TEST(FbAdapter, StartsTheSdkTheMomentItIsMade) {
  // A runtime without the manager is used, since the manager would make an adapter of its own and
  // start the SDK first. No frame is run, so the start has to happen inside AddComponent.
  engine::Runtime run;
  run.SetActiveScene(std::make_unique<engine::Scene>("Fixture"));
  ASSERT_FALSE(platform::ads::fb::AudienceNetworkAds::IsInitialized());
  run.persistentScene().Create("Ads").AddComponent<game::FBMonetization>();
  EXPECT_TRUE(platform::ads::fb::AudienceNetworkAds::IsInitialized());
}

TEST_F(AdapterTest, FbInterstitialIsNotReadyOnceShownAndTheCloseLoadsTheNext) {
  auto& fb = Adapter<game::FBMonetization>();
  SetFill("Fb", AdKind::Interstitial, true);
  fb.LoadInterstitialFB();
  EXPECT_FALSE(fb.FbInterstitialLoaded);
  RunFor(1.0);
  ASSERT_TRUE(fb.FbInterstitialLoaded);
  fb.ShowInterstitialFB();
  EXPECT_EQ(Showing(), "Fb interstitial");
  // The flag falls when the ad is shown, not when it closes, which is what makes the second show
  // below do nothing.
  EXPECT_FALSE(fb.FbInterstitialLoaded);
  fb.ShowInterstitialFB();  // does nothing with the flag down
  ASSERT_TRUE(Screen().Finish(AdOutcome::Closed));
  RunFor(1.0);
  EXPECT_TRUE(fb.FbInterstitialLoaded);
}

TEST_F(AdapterTest, FbRewardedStaysReadyWhileShownAndAnEarlyCloseRewardsNothing) {
  auto& fb = Adapter<game::FBMonetization>();
  SetFill("Fb", AdKind::Rewarded, true);
  fb.LoadRewardedVideoFB();
  RunFor(1.0);
  ASSERT_TRUE(fb.FbRewardedLoaded);
  fb.ShowRewardedVideoFB();
  EXPECT_EQ(Showing(), "Fb rewarded");
  // Unlike the interstitial's, this flag stays up during the show and falls at the close.
  EXPECT_TRUE(fb.FbRewardedLoaded);
  ASSERT_TRUE(Screen().Finish(AdOutcome::Closed));
  // No frame has run since Finish, so the close handler ran inside that call; the new load it
  // started still needs its 0.5 s.
  EXPECT_FALSE(fb.FbRewardedLoaded);
  RunFor(1.0);
  EXPECT_TRUE(fb.FbRewardedLoaded) << "a new video loaded after the close";
}

TEST_F(AdapterTest, FbAnAdTornDownWithoutACloseLogsAndLoadsNothing) {
  auto& fb = Adapter<game::FBMonetization>();
  SetFill("Fb", AdKind::Interstitial, true);
  SetFill("Fb", AdKind::Rewarded, true);
  fb.LoadInterstitialFB();
  fb.LoadRewardedVideoFB();
  RunFor(1.0);
  const size_t before = log.lines().size();
  fb.ShowInterstitialFB();
  ASSERT_TRUE(Screen().Finish(AdOutcome::Failed));
  fb.ShowRewardedVideoFB();
  ASSERT_TRUE(Screen().Finish(AdOutcome::Failed));
  // Both teardowns are checked without running a frame, so their handlers log within Finish
  // itself.
  EXPECT_THAT(LinesSince(before),
              ElementsAre("Interstitial activity destroyed without being closed first.",
                          "Game should resume.",
                          "Rewarded video activity destroyed without being closed first.",
                          "Game should resume. User should not get a reward."));
  RunFor(1.0);
  // Fill is still on, so a request made after the teardown would have raised the flag by now.
  EXPECT_FALSE(fb.FbInterstitialLoaded);
}

TEST_F(AdapterTest, FbABannerWhoseLoadFailedIsStillPlacedAndLoadedAgain) {
  auto& fb = Adapter<game::FBMonetization>();
  fb.BannerAdPosition = game::FBMonetization::BannerAdPos::TOP;
  fb.LoadBannerFB();
  RunFor(1.0);
  // The banner fill is still off from SetUp, so this load failed.
  EXPECT_FALSE(fb.FbBannerLoaded);
  SetFill("Fb", AdKind::Banner, true, 0.2);
  fb.ShowBannerFB();
  fb.SetAdViewPosition();
  EXPECT_EQ(BannerNetwork(), "") << "an empty view shows nothing";
  RunFor(0.5);
  // LoadBannerFB was not called again, so the second load came from showing the banner.
  EXPECT_TRUE(fb.FbBannerLoaded);
  ASSERT_EQ(BannerNetwork(), "Fb");
  EXPECT_EQ(Screen().banner()->spot.edge, platform::ads::BannerEdge::Top);
  fb.DestroyBannerFB();
  fb.DestroyBannerFB();
  EXPECT_EQ(BannerNetwork(), "");
}

// --- "Unity" -------------------------------------------------------------------------------------

class UnityAdapterTest : public AdsFixture {
 protected:
  // A "Unity" adapter of its own, started (and so initialising its SDK) in the next frame.
  game::UnityMonetization& Make() {
    auto& unity = rt.persistentScene().Create("Unity").AddComponent<game::UnityMonetization>();
    // The id has to be in place before the next frame, when the adapter starts its SDK with it.
    unity.UnityGameId = "farm-game";
    return unity;
  }
};

TEST_F(UnityAdapterTest, ABannerReadyAfter1point2SecondsShowsAtTheFourthTest) {
  FillNothing();
  SetFill("Unity", AdKind::Banner, true, 1.2);
  auto& unity = Make();
  Frame();  // initialises: the banner placement is ready 1.2 s from now
  unity.ShowBanner();
  // The adapter tests every 0.5 s, so a banner ready at 1.2 s is found at 1.5 s. The two runs end
  // at 1.45 s and 1.55 s, one on each side of that test.
  RunFor(1.45);
  EXPECT_EQ(BannerNetwork(), "") << "the tests at 0, 0.5 and 1.0 s found it not ready";
  RunFor(0.1);
  EXPECT_EQ(BannerNetwork(), "Unity");
}

TEST_F(UnityAdapterTest, ABannerStillWaitingWhenRemovedShowsLaterAnyway) {
  FillNothing();
  SetFill("Unity", AdKind::Banner, true, 1.0);
  auto& unity = Make();
  Frame();
  unity.ShowBanner();
  // Removing the banner does not cancel the wait that ShowBanner began, so a later test still
  // finds the banner ready and shows it.
  unity.DestoryBannerUnity();
  RunFor(1.6);
  EXPECT_EQ(BannerNetwork(), "Unity");
  unity.DestoryBannerUnity();
  EXPECT_EQ(BannerNetwork(), "");
  // The banner is still ready, so the first test succeeds and it appears without a frame being
  // run.
  unity.ShowBanner();
  EXPECT_EQ(BannerNetwork(), "Unity") << "the SDK kept it";
}

TEST_F(UnityAdapterTest, TheBannerWaitsStretchWithTheTimeScale) {
  FillNothing();
  SetFill("Unity", AdKind::Banner, true, 0.1);
  auto& unity = Make();
  Frame();
  // At a scale of 0.1 the 0.5 s wait takes 0.5 / 0.1 = 5 s of real time. The runs below end at 4.5
  // s and 5.1 s, while the banner itself is ready after only 0.1 s.
  engine::Time::setTimeScale(0.1f);
  unity.ShowBanner();  // the first test finds it not ready; the next is 0.5 s of game time on
  RunFor(4.5);
  EXPECT_EQ(BannerNetwork(), "");
  RunFor(0.6);
  EXPECT_EQ(BannerNetwork(), "Unity");
}

TEST_F(UnityAdapterTest, NothingIsReadyBeforeTheSdkIsInitialised) {
  SetFill("Unity", AdKind::Interstitial, true, 0.0);
  auto& unity = Make();
  // The latency is zero, so the only thing lacking is the SDK's start in the first frame.
  EXPECT_FALSE(unity.UnityInterstitialLoaded());
  Frame();
  Frame();
  EXPECT_TRUE(unity.UnityInterstitialLoaded());
}

TEST_F(UnityAdapterTest, ASkippedOrFailedVideoOnlyLogs) {
  SetFill("Unity", AdKind::Rewarded, true, 0.1);
  auto& unity = Make();
  RunFor(0.5);
  ASSERT_TRUE(unity.UnityRewardedLoaded());
  const size_t before = log.lines().size();
  unity.ShowRewardedVideoUnity();
  EXPECT_EQ(Showing(), "Unity rewarded");
  ASSERT_TRUE(Screen().Finish(AdOutcome::Skipped));
  // Gives the placement more than its 0.1 s latency to become ready again, so that the second show
  // has a video to fail.
  RunFor(0.5);
  unity.ShowRewardedVideoUnity();
  ASSERT_TRUE(Screen().Finish(AdOutcome::Failed));
  const Lines lines = log.lines();
  EXPECT_THAT(
      Lines(lines.begin() + static_cast<long>(before), lines.end()),
      ElementsAre("The ad was skipped before reaching the end.", "The ad failed to be shown."));
}

TEST_F(UnityAdapterTest, AnEmptyGameIdNeverGetsReady) {
  SetFill("Unity", AdKind::Interstitial, true, 0.0);
  auto& unity = Make();
  // Replaces the id from Make before a frame has run, so the SDK never sees the earlier one. With
  // zero latency, a full second rules out a mere delay.
  unity.UnityGameId = "";
  RunFor(1.0);
  EXPECT_FALSE(unity.UnityInterstitialLoaded());
}

}  // namespace
