// The in-level callers of the ad manager, on a fixture gameplay scene: the pause, win and fail
// panels ask for interstitials, the continue and hint panels for rewarded videos, and a video
// watched to the end grants what the open panel offers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "AdServer.h"
#include "content/ads/AdManagerSettings.h"
#include "engine/core/Time.h"
#include "game/ads/AdConfigAddress.h"
#include "game/ads/MonetizationManager.h"
#include "game/core/GameDataAsset.h"
#include "platform/ads/AdFillScript.h"
#include "platform/ads/AdScreen.h"
#include "tests/game/level/LevelScene.h"

namespace {

using platform::ads::AdKind;
using platform::ads::AdOutcome;
using Json = nlohmann::json;

class PlacementTest : public LevelScene {
 protected:
  // The ad manager's first frame, on a scene before the level, with every network filling every
  // kind after 0.2 s.
  void StartAds(const Json& document, bool firstTime = false) {
    rt.SetActiveScene(std::make_unique<engine::Scene>("MainMenu"));
    auto& data = *rt.service<game::GameDataAsset>().record();
    data.FirstTime = firstTime;
    for (const char* network : {"Admob", "Fb", "Unity"})
      for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner})
        rt.service<platform::ads::AdFillScript>().Set(network, kind, {true, 0.2});
    server.SetDocument(document.dump());
    rt.service<game::AdConfigAddress>().url = server.url("/config");
    ads = &rt.persistentScene().Create("Ads").AddComponent<game::MonetizationManager>();
    content::ads::SetUpMonetizationManager(*ads, rt);
    rt.RunFrame();
  }
  // Then the level, and the loads the main menu would have asked for.
  void BuildWithAds(int level, const Json& document, bool firstTime = false) {
    StartAds(document, firstTime);
    Build(AtLevel(level).LevelTime(60));
    rt.RunFrame();
    ads->LoadInterstitialMediation();
    ads->LoadRewardedVideoMediation();
    RunRealSeconds(1.0);  // "Unity" caches by itself meanwhile
  }
  std::string Showing() {
    const platform::ads::FullScreenAd* ad = rt.service<platform::ads::AdScreen>().showing();
    return ad ? ad->network + " " + platform::ads::KindName(ad->kind) : "";
  }
  void EndAd(AdOutcome outcome) {
    ASSERT_TRUE(rt.service<platform::ads::AdScreen>().Finish(outcome)) << "no ad on screen";
    RunRealSeconds(0.2);  // the "Admob" events arrive a frame or two later
  }
  void OpenTheOffer() {
    StartLevelByOk();
    ui->OpenContinuePanel();
    RunUntilOpen(offer);
    RunRealSeconds(0.2);
  }

  AdServer server;
  game::MonetizationManager* ads = nullptr;
};

Json Interstitials(const char* first) {
  return {{"PauseButtonInstertitial", "true"},
          {"LevelCompleteInstertitial", "true"},
          {"LevelFailInstertitial", "true"},
          {"FirstPriorityInsterstitial", first}};
}

Json Rewarded(const char* first) {
  return {{"Rewarded", "true"}, {"FirstPriorityRewarded", first}};
}

TEST_F(PlacementTest, ThePausePanelAsksOnceItHasOpenedAndStaysPausedAfterTheAd) {
  BuildWithAds(2, Interstitials("Admob"));
  StartLevelByOk();
  ui->OpenPausePanel();
  EXPECT_EQ(Showing(), "");
  ASSERT_TRUE(RunUntil([&] { return !Showing().empty(); }, 3.0));
  EXPECT_EQ(Showing(), "Admob interstitial");
  EndAd(AdOutcome::Closed);
  EXPECT_EQ(engine::Time::timeScale(), 0.00001f) << "the pause panel's own time scale";
}

TEST_F(PlacementTest, TheWinPanelAsksAtOnce) {
  BuildWithAds(2, Interstitials("Fb"));
  StartLevelByOk();
  ui->OpenWinPanel();
  EXPECT_EQ(Showing(), "Fb interstitial");
}

TEST_F(PlacementTest, TheFailPanelAsksOnceOpen) {
  BuildWithAds(2, Interstitials("Fb"));
  StartLevelByOk();
  ui->OpenFailedPanel();
  EXPECT_EQ(Showing(), "");
  ASSERT_TRUE(RunUntil([&] { return !Showing().empty(); }, 3.0));
  EXPECT_EQ(Showing(), "Fb interstitial");
}

TEST_F(PlacementTest, NoInterstitialWhileTheRecordSaysFirstTime) {
  BuildWithAds(2, Interstitials("Unity"), /*firstTime=*/true);
  StartLevelByOk();
  ui->OpenPausePanel();
  RunRealSeconds(3.0);
  EXPECT_EQ(Showing(), "");
  ui->ClosePausePanel();
  RunRealSeconds(2.0);
  ui->OpenFailedPanel();
  RunRealSeconds(3.0);
  EXPECT_EQ(Showing(), "");
}

class RewardGrantTest : public PlacementTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RewardGrantTest, AVideoWatchedToTheEndFromTheOfferGivesFiftySecondsAndClosesIt) {
  BuildWithAds(9, Rewarded(GetParam()));
  OpenTheOffer();
  timer->timeLeft = 3;
  Click(offer.button(0));
  EXPECT_EQ(Showing(), std::string(GetParam()) + " rewarded");
  EndAd(AdOutcome::Completed);
  // The timer counts whole seconds and has taken one since the grant.
  EXPECT_GE(timer->timeLeft, 49.0f);
  EXPECT_LE(timer->timeLeft, 50.0f);
  RunRealSeconds(0.6);
  EXPECT_FALSE(offer.root->activeSelf());
}

TEST_P(RewardGrantTest, ASkippedVideoGivesNothing) {
  BuildWithAds(9, Rewarded(GetParam()));
  OpenTheOffer();
  timer->timeLeft = 3;
  Click(offer.button(0));
  EndAd(AdOutcome::Skipped);
  RunRealSeconds(0.5);
  EXPECT_LT(timer->timeLeft, 3.0f);
  EXPECT_TRUE(offer.root->activeSelf());
}

TEST_P(RewardGrantTest, AVideoWatchedFromTheHintPanelUnlocksTheHint) {
  BuildWithAds(5, Rewarded(GetParam()));
  StartLevelByOk();
  ui->OnHintButtonClick();
  RunUntilOpen(hintPanel);
  RunRealSeconds(1.5);  // the offers grow in turn
  Click(hintPanel.button(1));
  EXPECT_EQ(Showing(), std::string(GetParam()) + " rewarded");
  EndAd(AdOutcome::Completed);
  EXPECT_TRUE(hint->HintImages->gameObject().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the hint panel still holds the game";
}

INSTANTIATE_TEST_SUITE_P(Networks, RewardGrantTest, ::testing::Values("Admob", "Fb", "Unity"));

TEST_F(PlacementTest, WithRewardedVideosOffTheWatchButtonDoesNothing) {
  Json document = Rewarded("Unity");
  document["Rewarded"] = "True";
  BuildWithAds(9, document);
  OpenTheOffer();
  Click(offer.button(0));
  EXPECT_EQ(Showing(), "");
}

struct BannerKeep {
  const char* GamePlayBanner;
  bool afterFirstFrame;  // the banner is still up after the level's first frame
};

class LevelStartBanner : public PlacementTest, public ::testing::WithParamInterface<BannerKeep> {};

// The banner shown in the menu goes at the level's first frame, or, when gameplay keeps it, once
// the objective panel has been shown.
TEST_P(LevelStartBanner, IsRemovedAtItsMoment) {
  StartAds({{"FirstPriorityBanner", "Admob"}, {"GamePlayBanner", GetParam().GamePlayBanner}});
  ads->LoadBanner();
  RunRealSeconds(2.5);
  auto& screen = rt.service<platform::ads::AdScreen>();
  ASSERT_TRUE(screen.banner());
  Build(AtLevel(2));
  rt.RunFrame();
  EXPECT_EQ(screen.banner().has_value(), GetParam().afterFirstFrame);
  StartLevelByOk();
  EXPECT_FALSE(screen.banner());
}

INSTANTIATE_TEST_SUITE_P(Switch, LevelStartBanner,
                         ::testing::Values(BannerKeep{"false", false}, BannerKeep{"true", true}));

}  // namespace
