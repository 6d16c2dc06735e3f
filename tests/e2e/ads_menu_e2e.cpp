// The ad placements on the roads between the menus and a level, through the driver: the
// menu-to-level turns of the cross-promotion panel and the interstitial, the way back from a level,
// the panel's picture, download and close buttons, and the main menu's loads and banner.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FrontEnd.h"
#include "tests/game/ads/AdServer.h"
#include "tests/game/ads/TestPictures.h"

using e2e::DrivenGame;
using e2e::Json;

namespace {

// The campaign picture the build draws (512 × 256).
std::string CampaignPng() {
  std::ifstream in(std::string(FARMDAY_BINARY_DIR) + "/content/ads/campaign.png", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A returning player with a name, so the menu neither asks for one nor skips the placements.
const std::string kReturningPlayer =
    R"(GameData={"PlayerName":"Ann","SetPlayerName":true,"FirstTime":false,"LevelCompleted":1})";

class AdsOnTheRoad : public ::testing::Test {
 protected:
  DrivenGame Launch(const Json& document, const std::string& record = kReturningPlayer) {
    server.SetDocument(document.dump());
    return DrivenGame({"--ads-config-url", server.url("/config"), "--pref", record});
  }
  static Json Ads(DrivenGame& game) { return game.Ok({{"cmd", "ads"}}); }
  static std::string Showing(DrivenGame& game) {
    const Json showing = Ads(game)["showing"];
    return showing.is_null()
               ? ""
               : showing["network"].get<std::string>() + " " + showing["kind"].get<std::string>();
  }
  // What a placement put up: "panel", the full-screen ad, or "-"; a shown ad is closed.
  static std::string Placed(DrivenGame& game, int panelsBefore) {
    if (Ads(game)["crossPromo"].get<int>() > panelsBefore) return "panel";
    const std::string ad = Showing(game);
    if (ad.empty()) return "-";
    game.Ok({{"cmd", "ad_finish"}, {"outcome", "closed"}});
    return ad;
  }
  // The panel's picture once its download has ended: the answer arrives on a worker thread,
  // whenever the loopback server sends it, so frames are run (and time given) until the picture
  // changes or two seconds of wall time have passed.
  static Json PictureOnceDownloaded(DrivenGame& game) {
    const Json ask = {{"cmd", "image"}, {"name", "CrossPromoCanvas/CompaignImage"}};
    const Json before = game.Ok(ask);
    for (int round = 0; round < 100; ++round) {
      game.Ok({{"cmd", "frames"}, {"count", 2}});
      const Json now = game.Ok(ask);
      if (now["sprite"] != before["sprite"]) return now;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return game.Ok(ask);
  }
  // Play on the main menu, then level selection's first frame: what each placement put up.
  static std::vector<std::string> MenuToLevelSelection(DrivenGame& game) {
    e2e::FirstFrames(game);
    game.Advance(1.0);  // as a player takes a moment; "Unity" has its ads cached meanwhile
    game.Click("PlayBtn");
    std::vector<std::string> placed{Placed(game, 0)};
    e2e::ReachScene(game, "LevelSelection");
    e2e::FirstFrames(game);
    placed.push_back(Placed(game, 0));
    return placed;
  }
  // Into level 0, then back to the main menu through the pause panel.
  static void PlayAndReturn(DrivenGame& game) {
    game.Click("LevelBtn0");
    e2e::ReachScene(game, "GamePlay", 20.0);
    ASSERT_TRUE(game.Until({{"object", "ObjectivePanel/OkButton"}, {"active", true}}, 12.0));
    game.Click("ObjectivePanel/OkButton");
    game.Ok({{"cmd", "frames"}, {"count", 2}});
    game.Click("OpenPausePanel");
    ASSERT_TRUE(game.Until({{"object", "PausePanel/MainMenu"}, {"active", true}}, 3.0));
    game.Click("PausePanel/MainMenu");
    e2e::ReachScene(game, "MainMenu", 20.0);
  }
  AdServer server;
};

TEST_F(AdsOnTheRoad, SuccessiveTripsToALevelGivePanelInterstitialPanelInterstitial) {
  DrivenGame game = Launch({{"ShowCompaign", "true"},
                            {"PlayButtonInstertitial", "true"},
                            {"FirstPriorityInsterstitial", "Unity"},
                            {"SecondPriorityInsterstitial", "Unity"},
                            {"ThirdPriorityInsterstitial", "Unity"}});
  std::vector<std::string> placed = MenuToLevelSelection(game);
  PlayAndReturn(game);
  for (const std::string& p : MenuToLevelSelection(game)) placed.push_back(p);
  EXPECT_EQ(placed, (std::vector<std::string>{"panel", "Unity interstitial", "panel",
                                              "Unity interstitial"}));
}

TEST_F(AdsOnTheRoad, NoPlacementWhileTheRecordSaysFirstTime) {
  DrivenGame game =
      Launch({{"ShowCompaign", "true"},
              {"PlayButtonInstertitial", "true"},
              {"GPtoMM", "true"},
              {"FirstPriorityInsterstitial", "Unity"}},
             R"(GameData={"PlayerName":"Ann","SetPlayerName":true,"FirstTime":true})");
  EXPECT_EQ(MenuToLevelSelection(game), (std::vector<std::string>{"-", "-"}));
  PlayAndReturn(game);
  e2e::FirstFrames(game);
  EXPECT_EQ(Ads(game)["crossPromo"], 0);
}

TEST_F(AdsOnTheRoad, BackFromALevelTheCampaignPanelShowsWithItsPictureAndButtons) {
  server.SetPicture(CampaignPng());
  DrivenGame game = Launch({{"GPtoMM", "true"},
                            {"ShowCompaign", "false"},
                            {"CompaignName", "Barnyard Race"},
                            {"CompaignURL", "https://store.example/barnyard"},
                            {"CompaignImgURL", server.url("/picture")}});
  MenuToLevelSelection(game);
  PlayAndReturn(game);
  e2e::FirstFrames(game);
  ASSERT_EQ(Ads(game)["crossPromo"], 1);
  EXPECT_EQ(game.Text("CrossPromoCanvas/CompaignName"), "Barnyard Race");
  EXPECT_FALSE(game.Visible("CrossPromoCanvas/CloseCrossPromo"));
  EXPECT_EQ(PictureOnceDownloaded(game)["size"], Json::array({512, 256}));
  game.Click("CrossPromoCanvas/DownloadButton");
  EXPECT_EQ(Ads(game)["opened"], Json::array({"https://store.example/barnyard"}));
  ASSERT_TRUE(game.Until({{"object", "CrossPromoCanvas/CloseCrossPromo"}, {"active", true}}, 5.0));
  game.Click("CrossPromoCanvas/CloseCrossPromo");
  game.Ok({{"cmd", "frames"}, {"count", 1}});
  EXPECT_EQ(Ads(game)["crossPromo"], 0);
}

TEST_F(AdsOnTheRoad, APictureThatIsNotOneOrIsTooWideLeavesTheTemplates) {
  for (const std::string& bytes : {std::string("<html>no</html>"), PngHeaderOnly(30000, 16)}) {
    server.SetPicture(bytes);
    DrivenGame game = Launch({{"GPtoMM", "true"}, {"CompaignImgURL", server.url("/picture")}});
    MenuToLevelSelection(game);
    PlayAndReturn(game);
    e2e::FirstFrames(game);
    ASSERT_EQ(Ads(game)["crossPromo"], 1);
    EXPECT_EQ(PictureOnceDownloaded(game)["sprite"], "CrossPromoTemplatePicture");
  }
}

TEST_F(AdsOnTheRoad, TheMainMenuLoadsTheAdsAndShowsTheBannerUntilTheLevelStarts) {
  DrivenGame game = Launch({{"FirstPriorityBanner", "Fb"}, {"GamePlayBanner", "false"}});
  e2e::FirstFrames(game);
  game.Advance(4.5);  // loads 2 s after the menu's start, the banner 2 s after that
  const Json banner = Ads(game)["banner"];
  ASSERT_FALSE(banner.is_null());
  EXPECT_EQ(banner["network"], "Fb");
  EXPECT_EQ(banner["position"], "bottom");
  game.Click("PlayBtn");
  e2e::ReachScene(game, "LevelSelection");
  e2e::FirstFrames(game);
  EXPECT_FALSE(Ads(game)["banner"].is_null()) << "kept through level selection";
  game.Click("LevelBtn0");
  e2e::ReachScene(game, "GamePlay", 20.0);
  e2e::FirstFrames(game);
  EXPECT_TRUE(Ads(game)["banner"].is_null());
}

}  // namespace
