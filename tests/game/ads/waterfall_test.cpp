/*
 * Checks how the ad manager picks what to show from a served configuration document. For
 * interstitials and rewarded videos it walks up to three priority entries, and where a walk stops
 * decides where the next request begins: back at the top after an ad was shown or the list ran
 * out, but one entry further on after a none or unknown entry. A test starts the manager, scripts
 * which networks fill, runs frames until the answers are in, asks for an ad and reads what is on
 * screen. Further tests cover the turn between campaign panel and interstitial, the banner's
 * timing and edge, and the time scale around a full-screen ad.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AdServer.h"
#include "AdsFixture.h"
#include "engine/core/Time.h"

namespace {

using game::MonetizationManager;
using platform::ads::AdKind;
using platform::ads::AdOutcome;
using Json = nlohmann::json;

class WaterfallTest : public AdsFixture {
 protected:
  // Starts the manager with `document` (nothing filling unless a test says so).
  MonetizationManager& Start(const Json& document) {
    // Done before the manager starts, because "Unity" caches without being asked and could
    // otherwise have an ad ready that the test did not script.
    FillNothing();
    server.SetDocument(document.dump());
    return StartManager(server.url("/config"));
  }
  // Loads what the main menu loads, and waits for the answers.
  void LoadAll(MonetizationManager& ads) {
    ads.LoadInterstitialMediation();
    ads.LoadRewardedVideoMediation();
    RunFor(1.0);
  }
  // Ends the ad on screen (as its close button would) and lets its events arrive.
  void CloseAd() {
    // A failed ASSERT leaves this helper but not the calling test. The second that follows also
    // gives a network time to have its next ad ready.
    ASSERT_TRUE(Screen().Finish(AdOutcome::Closed)) << "no ad on screen";
    RunFor(1.0);
  }
  static Json Interstitials(Json first, Json second, Json third) {
    // The nested list becomes a JSON object because each inner list is a pair that begins with a
    // string. The parameters are Json so that nullptr can be passed as a none entry.
    return {{"FirstPriorityInsterstitial", first},
            {"SecondPriorityInsterstitial", second},
            {"ThirdPriorityInsterstitial", third}};
  }
  AdServer server;
};

TEST_F(WaterfallTest, TheFirstReadyNetworkShowsAndTheNextRequestStartsAtTheTop) {
  MonetizationManager& ads = Start(Interstitials("Fb", "Admob", "Unity"));
  // "Fb" stays unfilled, so the walk has to pass its entry and take the second.
  SetFill("Admob", AdKind::Interstitial, true);
  LoadAll(ads);
  ads.ShowInterstitialMediation(true);
  EXPECT_EQ(Showing(), "Admob interstitial");
  CloseAd();

  // Had the walk kept its place, this request would begin at "Unity".
  SetFill("Fb", AdKind::Interstitial, true);
  // The earlier load for "Fb" went unfilled, so changing the script is not enough: the network has
  // to be asked again.
  Adapter<game::FBMonetization>().LoadInterstitialFB();
  RunFor(1.0);
  ads.ShowInterstitialMediation(true);
  EXPECT_EQ(Showing(), "Fb interstitial");
}

TEST_F(WaterfallTest, ANoneEntryStopsTheWalkAndTheNextRequestGoesOnAfterIt) {
  MonetizationManager& ads = Start(Interstitials("Fb", nullptr, "Unity"));
  SetFill("Unity", AdKind::Interstitial, true);
  RunFor(2.0);  // "Unity" caches by itself
  // "Fb" has nothing, and the null second entry ends this request although "Unity" is ready behind
  // it. The counter is left at the third entry, where the next request finds "Unity".
  ads.ShowInterstitialMediation(true);
  EXPECT_EQ(Showing(), "");
  ads.ShowInterstitialMediation(true);
  EXPECT_EQ(Showing(), "Unity interstitial");
}

TEST_F(WaterfallTest, AnUnknownSelectorStopsTheWalkLikeANoneEntry) {
  // Selectors are matched with their case: "fb" is not "Fb". The first request ends on it, and the
  // second begins at "Admob".
  MonetizationManager& ads = Start(Interstitials("fb", "Admob", "Unity"));
  SetFill("Admob", AdKind::Interstitial, true);
  LoadAll(ads);
  ads.ShowInterstitialMediation(true);
  EXPECT_EQ(Showing(), "");
  ads.ShowInterstitialMediation(true);
  EXPECT_EQ(Showing(), "Admob interstitial");
}

TEST_F(WaterfallTest, AWalkThatFindsNothingStartsAgainAtTheFirstEntry) {
  MonetizationManager& ads = Start(Interstitials("Fb", "Admob", "Unity"));
  LoadAll(ads);
  // All three entries are tried and none is ready, which has to put the counter back at the first.
  ads.ShowInterstitialMediation(true);
  EXPECT_EQ(Showing(), "");
  // A fourth step would have been needed to return to the top had the counter stayed at 3.
  SetFill("Fb", AdKind::Interstitial, true);
  Adapter<game::FBMonetization>().LoadInterstitialFB();
  RunFor(1.0);
  ads.ShowInterstitialMediation(true);
  EXPECT_EQ(Showing(), "Fb interstitial");
}

TEST_F(WaterfallTest, ASwitchThatIsOffShowsNothing) {
  MonetizationManager& ads = Start(Interstitials("Admob", "Fb", "Unity"));
  // The ad is filled and loaded, so the false argument is the one thing that can keep it off the
  // screen.
  SetFill("Admob", AdKind::Interstitial, true);
  LoadAll(ads);
  ads.ShowInterstitialMediation(false);
  EXPECT_EQ(Showing(), "");
}

TEST_F(WaterfallTest, TheRewardedWalkKeepsItsOwnCounter) {
  Json document = Interstitials("Admob", "Fb", "Unity");
  document.update({{"Rewarded", "true"},
                   {"FirstPriorityRewarded", "Fb"},
                   {"SecondPriorityRewarded", nullptr},
                   {"ThirdPriorityRewarded", "Admob"}});
  MonetizationManager& ads = Start(document);
  SetFill("Admob", AdKind::Interstitial, true);
  SetFill("Admob", AdKind::Rewarded, true);
  LoadAll(ads);
  // The rewarded walk passes the unfilled "Fb", stops at the null and waits at its third entry.
  // With a shared counter the interstitial request would begin at its own third entry, "Unity",
  // and show nothing. The last request then takes "Admob" from the third rewarded entry.
  ads.ShowRewardedVideoMediation();
  EXPECT_EQ(Showing(), "") << "stops at the none entry";
  ads.ShowInterstitialMediation(true);
  EXPECT_EQ(Showing(), "Admob interstitial") << "the interstitial walk starts at its top";
  CloseAd();
  ads.ShowRewardedVideoMediation();
  EXPECT_EQ(Showing(), "Admob rewarded");
}

TEST_F(WaterfallTest, RewardedVideosNeedTheirSwitch) {
  // The switch has to be exactly "true" in lower case: "True" counts as off, just like "false".
  for (const char* rewarded : {"True", "false"}) {
    SCOPED_TRACE(rewarded);
    FreshRun run;
    server.SetDocument(Json{{"Rewarded", rewarded}, {"FirstPriorityRewarded", "Unity"}}.dump());
    MonetizationManager& ads = MakeAdManager(run.rt, server.url("/config"));
    for (int frame = 0; frame < 120; ++frame) run.Frame();
    ads.ShowRewardedVideoMediation();
    // Read from this pass's own runtime, where the manager under test lives.
    EXPECT_EQ(run.rt.service<platform::ads::AdScreen>().showing(), nullptr);
  }
}

// Successive menu-to-level placements with the campaign and the switch on: panel, interstitial,
// panel, interstitial.
TEST_F(WaterfallTest, TheMenuToLevelPlacementAlternatesThePanelAndTheInterstitial) {
  Json document = Interstitials("Unity", nullptr, nullptr);
  document["ShowCompaign"] = "true";
  MonetizationManager& ads = Start(document);
  SetFill("Unity", AdKind::Interstitial, true, 0.1);
  RunFor(1.0);
  std::vector<std::string> shown;
  for (int trip = 0; trip < 4; ++trip) {
    // Panels are left open during the test, so a new one is recognised by a higher count and not
    // by a count of one. On the third trip it goes from 1 to 2.
    const int panels = ads.OpenCrossPromoCount();
    ads.ShowInterstitialMainMenuToLevel(true);
    if (ads.OpenCrossPromoCount() > panels) shown.push_back("panel");
    if (!Showing().empty()) {
      shown.push_back(Showing());
      CloseAd();
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"panel", "Unity interstitial", "panel",
                                             "Unity interstitial"}));
}

// switches and expected need the same length, since the test records one result for each
// placement.
struct TurnCase {
  const char* name;
  bool showCompaign;
  std::vector<bool> switches;         // MediationCheck of each placement in turn
  std::vector<std::string> expected;  // "panel", "ad" or "-" for each
};

class MenuToLevelTurns : public WaterfallTest, public ::testing::WithParamInterface<TurnCase> {};

// In the first case the panel takes turn one although the switch is off. Turn two belongs to the
// interstitial, but the switch is off, so nothing shows and the turn is not used up. The third
// placement then gives the ad, and the fourth the panel again.
TEST_P(MenuToLevelTurns, FollowTheTurnFlag) {
  const TurnCase& c = GetParam();
  Json document = Interstitials("Unity", nullptr, nullptr);
  document["ShowCompaign"] = c.showCompaign ? "true" : "false";
  MonetizationManager& ads = Start(document);
  SetFill("Unity", AdKind::Interstitial, true, 0.1);
  RunFor(1.0);
  std::vector<std::string> got;
  for (bool check : c.switches) {
    const int panels = ads.OpenCrossPromoCount();
    ads.ShowInterstitialMainMenuToLevel(check);
    // The panel is looked for first, so a placement that gave both would be recorded as "panel".
    if (ads.OpenCrossPromoCount() > panels)
      got.push_back("panel");
    else if (!Showing().empty())
      got.push_back("ad");
    else
      got.push_back("-");
    // An ad left on screen would be counted again for the next placement.
    if (!Showing().empty()) CloseAd();
  }
  EXPECT_EQ(got, c.expected);
}

// The last argument names each test after its case, so the names have to be unique and made of
// characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuToLevelTurns,
    ::testing::Values(
        // A placement with its switch off between the two leaves the turn with the interstitial.
        TurnCase{"TheCampaignTakesItsTurnWhateverTheSwitch",
                 true,
                 {false, false, true, true},
                 {"panel", "-", "ad", "panel"}},
        TurnCase{"CampaignOffGivesTheInterstitialEveryTime",
                 false,
                 {true, true, true},
                 {"ad", "ad", "ad"}},
        TurnCase{"CampaignOffAndSwitchOffGiveNothing", false, {false, false}, {"-", "-"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaterfallTest, GameplayToMenuOpensThePanelWhenAskedAndLeavesTheTurnAlone) {
  Json document = Interstitials("Unity", nullptr, nullptr);
  document["ShowCompaign"] = "true";
  MonetizationManager& ads = Start(document);
  SetFill("Unity", AdKind::Interstitial, true, 0.1);
  RunFor(1.0);
  // The first argument is the interstitial's switch, the second asks for the panel and wins when
  // both are true.
  ads.ShowInterstitialMediationGamePlayToMainMenu(true, true);
  EXPECT_EQ(ads.OpenCrossPromoCount(), 1);
  EXPECT_EQ(Showing(), "") << "the panel instead of the interstitial";
  ads.ShowInterstitialMediationGamePlayToMainMenu(true, false);
  EXPECT_EQ(Showing(), "Unity interstitial");
  CloseAd();
  // Had either call above used up the menu-to-level turn, this one could show the interstitial and
  // leave the count at 1.
  ads.ShowInterstitialMainMenuToLevel(true);
  EXPECT_EQ(ads.OpenCrossPromoCount(), 2) << "the menu-to-level turn is still the panel's";
}

// position is compared as text and also ends up in the test's name. Anything other than "TOP" is
// taken as the bottom edge.
struct BannerCase {
  const char* network;
  const char* position;  // "TOP" or "BOTTOM"
};

class BannerTest : public WaterfallTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerTest, TheFirstBannerNetworkShowsItAtTheChosenEdgeTwoSecondsAfterLoading) {
  const BannerCase c = GetParam();
  FillNothing();
  SetFill(c.network, AdKind::Banner, true, 0.2);
  server.SetDocument(
      Json{{"FirstPriorityBanner", c.network}, {"SecondPriorityBanner", "Fb"}}.dump());
  rt.service<game::AdConfigAddress>().url = server.url("/config");
  // The manager is built by hand because BannerAdPosition has to be set after the set-up call and
  // before the first frame.
  engine::GameObject& object = rt.persistentScene().Create("MonetizationManager");
  auto& ads = object.AddComponent<MonetizationManager>();
  content::ads::SetUpMonetizationManager(ads, rt);
  const bool top = std::string(c.position) == "TOP";
  ads.BannerAdPosition =
      top ? MonetizationManager::BannerAdPos::TOP : MonetizationManager::BannerAdPos::BOTTOM;
  Frame();
  RunFor(1.0);  // "Unity" caches by itself
  ads.LoadBanner();
  // The banner is filled after 0.2 s but must still be absent at 1.9 s, so the delay after loading
  // is what holds it back. At 2.9 s it has to be up.
  RunFor(1.9);
  EXPECT_EQ(BannerNetwork(), "");
  RunFor(1.0);
  // An ASSERT, because the next check reads through the optional banner and must not run when
  // there is none.
  ASSERT_EQ(BannerNetwork(), c.network);
  EXPECT_EQ(Screen().banner()->spot.edge,
            top ? platform::ads::BannerEdge::Top : platform::ads::BannerEdge::Bottom);
  ads.DestoryBanner();
  EXPECT_EQ(BannerNetwork(), "");
  ads.DestoryBanner();  // a second removal in a row is normal
  EXPECT_EQ(BannerNetwork(), "");
}

INSTANTIATE_TEST_SUITE_P(Networks, BannerTest,
                         ::testing::Values(BannerCase{"Admob", "TOP"},
                                           BannerCase{"Admob", "BOTTOM"}, BannerCase{"Fb", "TOP"},
                                           BannerCase{"Fb", "BOTTOM"}, BannerCase{"Unity", "TOP"},
                                           BannerCase{"Unity", "BOTTOM"}),
                         [](const auto& info) {
                           // The first part is made a std::string so that + joins the texts; two
                           // plain character pointers cannot be added. The first case becomes
                           // "AdmobTOP".
                           return std::string(info.param.network) + info.param.position;
                         });

TEST_F(WaterfallTest, NoBannerNetworkMeansNoBannerEver) {
  // The second entry names a network that can fill, yet with no first entry it is not used as a
  // fallback. Four seconds is well past the two-second delay.
  MonetizationManager& ads = Start(Json{{"SecondPriorityBanner", "Admob"}});
  SetFill("Admob", AdKind::Banner, true);
  ads.LoadBanner();
  RunFor(4.0);
  EXPECT_EQ(BannerNetwork(), "");
  ads.DestoryBanner();
}

TEST_F(WaterfallTest, AFullScreenAdPausesTheGameAndGivesBackItsTimeScale) {
  MonetizationManager& ads = Start(Interstitials("Admob", nullptr, nullptr));
  SetFill("Admob", AdKind::Interstitial, true);
  LoadAll(ads);
  ads.ShowInterstitialMediation(true);
  ASSERT_EQ(Showing(), "Admob interstitial");
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // RunFor goes on in unscaled time while the ad is up. At scale 0 nothing is added to the game
  // clock, so exact equality is a fair check.
  const double game = rt.clock().gameTime;
  RunFor(1.0);
  EXPECT_EQ(rt.clock().gameTime, game);
  CloseAd();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  // A panel that lowers the time scale while the ad is up keeps its own.
  ads.ShowInterstitialMediation(true);
  // No load is requested in between: "Admob" has to have another ad ready by the end of CloseAd.
  ASSERT_EQ(Showing(), "Admob interstitial");
  // Set after the ad has brought the scale to 0. Putting back the earlier 1.0 without looking at
  // the current value would wipe out the panel's slowdown.
  engine::Time::setTimeScale(0.00001f);
  CloseAd();
  EXPECT_EQ(engine::Time::timeScale(), 0.00001f);
}

}  // namespace
