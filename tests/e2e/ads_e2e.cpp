// Ads through the driver: the remote configuration from a loopback server, the waterfalls over
// the scripted networks, rewarded grants and the first-run guard.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "GamePlayLevel.h"
#include "tests/game/ads/AdServer.h"

using e2e::DrivenGame;
using e2e::Json;
using e2e::StartIn;
using e2e::StartWithOk;

namespace {

// A level started with the configuration at `url`.
DrivenGame StartWithConfig(int level, const std::string& url) {
  return DrivenGame(
      {"--start-scene", "GamePlay", "--level", std::to_string(level), "--ads-config-url", url});
}

// Every network fills nothing until told.
void FillNothing(DrivenGame& game) {
  for (const char* network : {"Admob", "Fb", "Unity"})
    for (const char* kind : {"interstitial", "rewarded", "banner"})
      game.Ok({{"cmd", "ad_fill"}, {"network", network}, {"kind", kind}, {"fill", false}});
}

void Fill(DrivenGame& game, const char* network, const char* kind, double latency = 0.3) {
  game.Ok({{"cmd", "ad_fill"},
           {"network", network},
           {"kind", kind},
           {"fill", true},
           {"latency", latency}});
}

// "Admob interstitial", or "" when no full-screen ad is up.
std::string Showing(DrivenGame& game) {
  const Json showing = game.Ok({{"cmd", "ads"}})["showing"];
  if (showing.is_null()) return "";
  return showing["network"].get<std::string>() + " " + showing["kind"].get<std::string>();
}

// Opens the pause panel and waits until it has finished opening; answers what it showed.
std::string Pause(DrivenGame& game) {
  game.Click("OpenPausePanel");
  game.Until({{"object", "PausePanel/ClosePausePanel"}, {"active", true}}, 3.0);
  return Showing(game);
}

void Resume(DrivenGame& game) {
  game.Click("PausePanel/ClosePausePanel");
  game.Advance(1.5);
}

class AdsThroughTheDriver : public ::testing::Test {
 protected:
  // The level with `document` as the configuration.
  DrivenGame Launch(const Json& document, int level = 2) {
    server.SetDocument(document.dump());
    return StartWithConfig(level, server.url("/config"));
  }
  // Nothing filling, the level running, and a returning player (no first-run guard).
  static void Begin(DrivenGame& game) {
    FillNothing(game);
    StartWithOk(game);
    game.Ok({{"cmd", "set_record"}, {"fields", {{"FirstTime", false}}}});
  }
  AdServer server;
};

TEST_F(AdsThroughTheDriver, OnlyAdmobFillingShowsAdmobAndTheNextWalkStartsAtTheTop) {
  DrivenGame game = Launch({{"PauseButtonInstertitial", "true"},
                            {"FirstPriorityInsterstitial", "Fb"},
                            {"SecondPriorityInsterstitial", "Admob"},
                            {"ThirdPriorityInsterstitial", "Unity"}});
  Begin(game);
  Fill(game, "Admob", "interstitial");
  EXPECT_EQ(Pause(game), "") << "asking \"Admob\" for the first time only starts its load";
  Resume(game);
  ASSERT_EQ(Pause(game), "Admob interstitial");
  game.Ok({{"cmd", "ad_finish"}, {"outcome", "closed"}});
  EXPECT_EQ(Showing(game), "");
  Resume(game);
  // Had the walk kept its place after the show, it would begin at "Unity" and show nothing.
  EXPECT_EQ(Pause(game), "Admob interstitial");
}

TEST_F(AdsThroughTheDriver, ANoneEntryStopsTheFirstRequestAndTheSecondShowsUnity) {
  DrivenGame game = Launch({{"PauseButtonInstertitial", "true"},
                            {"FirstPriorityInsterstitial", "Fb"},
                            {"ThirdPriorityInsterstitial", "Unity"}});
  Begin(game);
  Fill(game, "Unity", "interstitial");
  game.Advance(1.0);
  EXPECT_EQ(Pause(game), "");
  Resume(game);
  EXPECT_EQ(Pause(game), "Unity interstitial");
}

TEST_F(AdsThroughTheDriver, RewardedSwitchIsOnlyTheExactTextTrueAndKeysMatchInAnyCase) {
  server.SetDocument(Json{{"Rewarded", "True"}, {"firstpriorityrewarded", "Unity"}}.dump());
  DrivenGame game = StartWithConfig(2, server.url("/config"));
  game.Ok({{"cmd", "frames"}, {"count", 1}});
  const Json record = game.Ok({{"cmd", "record"}})["record"];
  EXPECT_EQ(record["RewardedVideoServer"], false);
  EXPECT_EQ(record["FirstPriorityRewarded"], "Unity");
}

// Ad fields set before the first frame (as an earlier state of the record) stay as they were when
// the document is not a configuration.
TEST_F(AdsThroughTheDriver, AMalformedDocumentLeavesEveryAdFieldAsItWas) {
  const Json before = {{"FirstPriorityInterstitial", "Fb"}, {"RewardedVideoServer", true},
                       {"CompaignName", "Earlier"},         {"GPtoMM", true},
                       {"PauseButtonInstertial", true},     {"ThirdPriorityBanner", "Unity"}};
  for (const std::string document : {R"({"Rewarded": "true",)", "null"}) {
    SCOPED_TRACE(document);
    server.SetDocument(document);
    DrivenGame game = StartWithConfig(0, server.url("/config"));
    game.Ok({{"cmd", "set_record"}, {"fields", before}});
    game.Ok({{"cmd", "frames"}, {"count", 2}});
    const Json record = game.Ok({{"cmd", "record"}})["record"];
    for (const auto& [key, value] : before.items()) EXPECT_EQ(record[key], value) << key;
    EXPECT_EQ(record["FirstPriorityRewarded"], nullptr);
    EXPECT_FALSE(game.LogLines().empty());
  }
}

// The network in all three places, so that a request that only starts its load leaves the walk
// at the top again.
Json RewardedOrder(const char* network) {
  return {{"Rewarded", "true"},
          {"FirstPriorityRewarded", network},
          {"SecondPriorityRewarded", network},
          {"ThirdPriorityRewarded", network}};
}

class RewardedVideo : public AdsThroughTheDriver,
                      public ::testing::WithParamInterface<const char*> {};

TEST_P(RewardedVideo, CompletedFromTheContinuePanelGivesFiftySecondsAndClosesIt) {
  DrivenGame game = Launch(RewardedOrder(GetParam()), 0);
  Begin(game);
  Fill(game, GetParam(), "rewarded");
  ASSERT_TRUE(game.Until({{"object", "ContinuePanel/WatchVideo"}, {"active", true}}, 63.0));
  game.Click("ContinuePanel/WatchVideo");
  if (std::string(GetParam()) != "Unity") {
    // Nothing was loaded from a main menu: the first press starts the load.
    game.Advance(1.0);
    if (Showing(game).empty()) game.Click("ContinuePanel/WatchVideo");
  }
  ASSERT_EQ(Showing(game), std::string(GetParam()) + " rewarded");
  game.Ok({{"cmd", "ad_finish"}, {"outcome", "completed"}});
  game.Ok({{"cmd", "frames"}, {"count", 3}});
  EXPECT_EQ(game.Text("TimerText"), "00:49");
  game.Advance(1.0);
  EXPECT_FALSE(game.Visible("ContinuePanel"));
}

TEST_P(RewardedVideo, SkippedGivesNothing) {
  DrivenGame game = Launch(RewardedOrder(GetParam()), 0);
  Begin(game);
  Fill(game, GetParam(), "rewarded", 0.0);
  ASSERT_TRUE(game.Until({{"object", "ContinuePanel/WatchVideo"}, {"active", true}}, 63.0));
  game.Click("ContinuePanel/WatchVideo");
  if (Showing(game).empty()) {
    game.Advance(0.2);
    game.Click("ContinuePanel/WatchVideo");
  }
  ASSERT_EQ(Showing(game), std::string(GetParam()) + " rewarded");
  game.Ok({{"cmd", "ad_finish"}, {"outcome", "skipped"}});
  game.Advance(1.0);
  EXPECT_TRUE(game.Visible("ContinuePanel"));
  EXPECT_EQ(game.Text("TimerText"), "00:00");
}

// "Fb" loads its videos only when the main menu asks, so a run started in the level has none.
INSTANTIATE_TEST_SUITE_P(Networks, RewardedVideo, ::testing::Values("Admob", "Unity"));

TEST_F(AdsThroughTheDriver, AVideoWatchedFromTheHintPanelUnlocksTheHint) {
  DrivenGame game = Launch({{"Rewarded", "true"}, {"FirstPriorityRewarded", "Unity"}}, 5);
  Begin(game);
  Fill(game, "Unity", "rewarded");
  game.Advance(1.0);
  game.Click("PlayerPanel/MainHintBtn");
  game.Advance(1.0);
  game.Click("HintPanel/WatchideoBtn");
  ASSERT_EQ(Showing(game), "Unity rewarded");
  game.Advance(1.0);
  EXPECT_EQ(game.Ok({{"cmd", "ads"}})["showing"]["network"], "Unity") << "the video plays on";
  game.Advance(5.0);  // and ends by itself, watched
  EXPECT_EQ(Showing(game), "");
  EXPECT_TRUE(game.Visible("HintPanel/HintImages"));
}

TEST_F(AdsThroughTheDriver, NoInterstitialWhileTheRecordSaysFirstTime) {
  server.SetDocument(Json{
      {"PauseButtonInstertitial", "true"},
      {"LevelFailInstertitial", "true"},
      {"FirstPriorityInsterstitial",
       "Unity"}}.dump());
  DrivenGame game = StartWithConfig(2, server.url("/config"));
  FillNothing(game);
  Fill(game, "Unity", "interstitial");
  StartWithOk(game);
  ASSERT_EQ(game.Ok({{"cmd", "record"}})["record"]["FirstTime"], true);
  game.Advance(1.0);
  EXPECT_EQ(Pause(game), "");
  game.Advance(2.0);
  EXPECT_EQ(Showing(game), "");
}

// Whatever the configuration server does, the first frame comes within the time limit (3 s), the
// game plays on, and every ad switch is off.
TEST_F(AdsThroughTheDriver, ADeadOrFloodingServerDoesNotHoldTheGame) {
  for (const std::string& url :
       {AdServer::RefusedUrl(), server.url("/late"), server.url("/silent"), server.url("/huge")}) {
    SCOPED_TRACE(url);
    DrivenGame game = StartWithConfig(0, url);
    const auto start = std::chrono::steady_clock::now();
    game.Ok({{"cmd", "frames"}, {"count", 1}});
    const std::chrono::duration<double> held = std::chrono::steady_clock::now() - start;
    EXPECT_LT(held.count(), 30.0) << "far below the slow server's 60 s; timed in bench/ads";
    const Json record = game.Ok({{"cmd", "record"}})["record"];
    EXPECT_EQ(record["PauseButtonInstertial"], false);
    EXPECT_EQ(record["FirstPriorityInterstitial"], nullptr);
    StartWithOk(game);
    EXPECT_TRUE(game.Visible("PlayerPanel"));
  }
}

TEST(AdCommands, RefuseWhatTheyCannotDo) {
  DrivenGame game = StartIn(0);
  const std::vector<std::pair<Json, std::string>> cases = {
      {{{"cmd", "ad_fill"}, {"network", "admob"}, {"kind", "interstitial"}, {"fill", true}},
       "\"Admob\", \"Fb\" or \"Unity\""},
      {{{"cmd", "ad_fill"}, {"network", "Fb"}, {"kind", "video"}, {"fill", true}},
       "\"interstitial\", \"rewarded\" or \"banner\""},
      {{{"cmd", "ad_fill"}, {"network", "Fb"}, {"kind", "banner"}, {"fill", true}, {"latency", -1}},
       "latency"},
      {{{"cmd", "ad_fill"}, {"network", "Fb"}, {"kind", "banner"}}, "fill"},
      {{{"cmd", "ad_finish"}, {"outcome", "watched"}}, "\"completed\""},
      {{{"cmd", "ad_finish"}, {"outcome", "completed"}}, "no full-screen ad"},
  };
  for (const auto& [command, error] : cases) {
    SCOPED_TRACE(command.dump());
    const Json answer = game.Ask(command);
    EXPECT_EQ(answer["ok"], false);
    EXPECT_NE(answer.value("error", "").find(error), std::string::npos) << answer.dump();
  }
  const Json ads = game.Ok({{"cmd", "ads"}});
  EXPECT_EQ(ads["showing"], nullptr);
  EXPECT_EQ(ads["banner"], nullptr);
  EXPECT_EQ(ads["crossPromo"], 0);
  EXPECT_EQ(ads["opened"], Json::array());
}

}  // namespace
