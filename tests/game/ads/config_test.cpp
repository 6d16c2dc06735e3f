/*
 * Serves configuration documents from a loopback server, starts the ad manager on them and
 * compares the game record with what the text should give. The record's ad fields are filled with
 * old values first, so a cleared field can be told from an untouched one. A usable JSON object
 * replaces the fields, and a missing key clears its own; text that is not a usable object changes
 * nothing and logs one line; a failed download or an empty body clears them all. The download is
 * applied in the manager's first frame, so the document and the record have to be ready before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "AdServer.h"
#include "AdsFixture.h"
#include "game/ads/AdConfigReader.h"

namespace {

using game::GameData;
using Text = std::optional<std::string>;
using ::testing::HasSubstr;

// Every ad field of the record, in a form a test can compare and print.
struct AdFields {
  // An absent value and an empty text compare as different, which the tests rely on to tell a
  // missing key from an empty one.
  std::vector<Text> texts;
  std::vector<bool> switches;
  bool operator==(const AdFields&) const = default;
};

// The order is part of the contract: 12 texts, three each for interstitial, rewarded, banner and
// campaign, then 10 switches. Expected values are written by position, so a new ad field has to be
// added here, in FillEveryAdField and in the expected lists together.
AdFields FieldsOf(const GameData& d) {
  return {{d.FirstPriorityInterstitial, d.SecondPriorityInterstitial, d.ThirdPriorityInterstitial,
           d.FirstPriorityRewarded, d.SecondPriorityRewarded, d.ThirdPriorityRewarded,
           d.FirstPriorityBanner, d.SecondPriorityBanner, d.ThirdPriorityBanner, d.CompaignName,
           d.CompaignURL, d.CompaignImgUrl},
          {d.PlayButtonInstertial, d.LevelCompleteInstertial, d.LevelFailInstertial,
           d.PauseButtonInstertial, d.MenuButtonInstertial, d.GamePlayBanner, d.OtherBanner,
           d.RewardedVideoServer, d.ShowCompaign, d.GPtoMM}};
}

// A record whose every ad field is set, so a test can tell "unchanged" from "cleared".
void FillEveryAdField(GameData& d) {
  // The old values must differ from the cleared state, so each text is non-empty and each switch
  // is on. A field left out here could pass as cleared without having been touched.
  d.FirstPriorityInterstitial = d.SecondPriorityInterstitial = d.ThirdPriorityInterstitial = "Fb";
  d.FirstPriorityRewarded = d.SecondPriorityRewarded = d.ThirdPriorityRewarded = "Unity";
  d.FirstPriorityBanner = d.SecondPriorityBanner = d.ThirdPriorityBanner = "Admob";
  d.CompaignName = "Old";
  d.CompaignURL = "https://old.example";
  d.CompaignImgUrl = "https://old.example/p.png";
  d.PlayButtonInstertial = d.LevelCompleteInstertial = d.LevelFailInstertial = true;
  d.PauseButtonInstertial = d.MenuButtonInstertial = d.GamePlayBanner = d.OtherBanner = true;
  d.RewardedVideoServer = d.ShowCompaign = d.GPtoMM = true;
}

// Cleared texts are absent, not empty; the counts 12 and 10 have to match the lists in FieldsOf.
const AdFields kEverythingOff{std::vector<Text>(12, std::nullopt), std::vector<bool>(10, false)};

class ConfigTest : public AdsFixture {
 protected:
  // Serves `document`, starts the manager over a record with every ad field set.
  void Apply(const std::string& document) {
    // Both steps come before StartManager, because that call runs the frame which downloads the
    // document and writes the record.
    server.SetDocument(document);
    FillEveryAdField(Record());
    StartManager(server.url("/config"));
  }
  // As a member of the derived class it is destroyed before the fixture's runtime and log.
  AdServer server;
};

struct DocumentCase {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits and
  // underscores.
  const char* name;
  std::string document;
  std::function<void(const GameData&)> check;
};

// Gives each document a fixture of its own, so no case sees a record or a manager left by another.
class ConfigDocuments : public ConfigTest, public ::testing::WithParamInterface<DocumentCase> {};

TEST_P(ConfigDocuments, FillTheRecord) {
  Apply(GetParam().document);
  GetParam().check(Record());
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, ConfigDocuments,
    ::testing::Values(
        DocumentCase{"SwitchesAreOnlyTheExactTextTrue",
                     R"({"Rewarded":"True","PauseButtonInstertitial":"true",
                         "LevelCompleteInstertitial":"1","LevelFailInstertitial":"yes",
                         "GamePlayBanner":"","ShowCompaign":"TRUE","GPtoMM":"true"})",
                     [](const GameData& d) {
                       // The document says "True" with a capital, and the comparison is exact, so
                       // the switch is off.
                       EXPECT_FALSE(d.RewardedVideoServer);
                       EXPECT_TRUE(d.PauseButtonInstertial);
                       EXPECT_FALSE(d.LevelCompleteInstertial);
                       EXPECT_FALSE(d.LevelFailInstertial);
                       EXPECT_FALSE(d.GamePlayBanner);
                       EXPECT_FALSE(d.ShowCompaign);
                       EXPECT_TRUE(d.GPtoMM);
                     }},
        DocumentCase{"KeysLandInTheirRecordFields",
                     R"({"MainMenuInstertitial":"true","Rewarded":"true",
                         "CompaignImgURL":"http://127.0.0.1/c.png","PlayButtonInstertitial":"true",
                         "OtherBanner":"true"})",
                     [](const GameData& d) {
                       // The key says MainMenu while the field says Menu, so the two are matched
                       // by a table of names and not by equal spelling.
                       EXPECT_TRUE(d.MenuButtonInstertial);
                       EXPECT_TRUE(d.RewardedVideoServer);
                       EXPECT_EQ(d.CompaignImgUrl, "http://127.0.0.1/c.png");
                       EXPECT_TRUE(d.PlayButtonInstertial);
                       EXPECT_TRUE(d.OtherBanner);
                     }},
        DocumentCase{"CorrectEnglishIsAnotherKeyAndSetsNothing",
                     R"({"FirstPriorityInterstitial":"Admob","PauseButtonInterstitial":"true"})",
                     [](const GameData& d) {
                       // The key that is read is spelled "FirstPriorityInsterstitial", so this one
                       // is unknown, and the old value is cleared because its real key is missing.
                       EXPECT_EQ(d.FirstPriorityInterstitial, std::nullopt);
                       EXPECT_FALSE(d.PauseButtonInstertial);
                     }},
        DocumentCase{"AKeyInOtherLetterCaseStillMatches",
                     R"({"firstpriorityrewarded":"Unity","SECONDPRIORITYREWARDED":"Fb"})",
                     [](const GameData& d) {
                       EXPECT_EQ(d.FirstPriorityRewarded, "Unity");
                       EXPECT_EQ(d.SecondPriorityRewarded, "Fb");
                       EXPECT_EQ(d.ThirdPriorityRewarded, std::nullopt);
                     }},
        DocumentCase{"AnExactKeyWinsOverOneInOtherCaseWhateverTheOrder",
                     R"({"FirstPriorityBanner":"Fb","firstprioritybanner":"Unity",
                         "secondprioritybanner":"Unity","SecondPriorityBanner":"Admob"})",
                     [](const GameData& d) {
                       // The exact key comes first for this field and last for the next, so
                       // neither a first-wins nor a last-wins rule would pass both checks.
                       EXPECT_EQ(d.FirstPriorityBanner, "Fb");
                       EXPECT_EQ(d.SecondPriorityBanner, "Admob");
                     }},
        DocumentCase{"UnknownKeysAreIgnoredAndTheRestApply",
                     R"({"Coins":"9999","Extra":{"deep":[1,2]},"GPtoMM":"true"})",
                     [](const GameData& d) {
                       // The record does have Coins, but it is not an ad field, so a document
                       // cannot change it.
                       EXPECT_EQ(d.Coins, GameData::kStartingCoins);
                       EXPECT_TRUE(d.GPtoMM);
                     }},
        DocumentCase{"NetworkTextsAreStoredUnchecked",
                     R"({"FirstPriorityInsterstitial":"fb","SecondPriorityInsterstitial":"",
                         "ThirdPriorityInsterstitial":"Unity"})",
                     [](const GameData& d) {
                       // The text is kept as "fb", neither corrected to "Fb" nor rejected.
                       EXPECT_EQ(d.FirstPriorityInterstitial, "fb");
                       // An empty text is stored as such and does not count as a missing key.
                       EXPECT_EQ(d.SecondPriorityInterstitial, "");
                       EXPECT_EQ(d.ThirdPriorityInterstitial, "Unity");
                     }},
        DocumentCase{"CampaignTextsAreCopiedWithTheCampaignOff",
                     R"({"ShowCompaign":"false","CompaignName":"Hay Day Out",
                         "CompaignURL":"https://store.example/hay"})",
                     [](const GameData& d) {
                       EXPECT_FALSE(d.ShowCompaign);
                       EXPECT_EQ(d.CompaignName, "Hay Day Out");
                       EXPECT_EQ(d.CompaignURL, "https://store.example/hay");
                       // The key is absent, so the old picture address is removed even though its
                       // neighbours are set.
                       EXPECT_EQ(d.CompaignImgUrl, std::nullopt);
                     }},
        DocumentCase{"NullValuesCountAsMissing",
                     R"({"CompaignName":null,"Rewarded":null,"FirstPriorityRewarded":null})",
                     [](const GameData& d) {
                       EXPECT_EQ(d.CompaignName, std::nullopt);
                       EXPECT_FALSE(d.RewardedVideoServer);
                       EXPECT_EQ(d.FirstPriorityRewarded, std::nullopt);
                     }},
        DocumentCase{"BareLiteralsReadAsTheirJsonSpelling",
                     R"({"Rewarded":true,"GPtoMM":false,"CompaignName":7})",
                     [](const GameData& d) {
                       // The bare literal is read as the text "true", which then passes the same
                       // exact comparison as a quoted one.
                       EXPECT_TRUE(d.RewardedVideoServer);
                       EXPECT_FALSE(d.GPtoMM);
                       EXPECT_EQ(d.CompaignName, "7");
                     }},
        DocumentCase{"AnEmptyObjectTurnsEverythingOff", "{}",
                     [](const GameData& d) { EXPECT_EQ(FieldsOf(d), kEverythingOff); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, AFullDocumentSetsEveryFieldAndTheOrdersInPlace) {
  Apply(R"({"PauseButtonInstertitial":"true","LevelCompleteInstertitial":"true",
            "LevelFailInstertitial":"true","MainMenuInstertitial":"true",
            "PlayButtonInstertitial":"true","OtherBanner":"true","GamePlayBanner":"true",
            "FirstPriorityInsterstitial":"Fb","SecondPriorityInsterstitial":"Admob",
            "ThirdPriorityInsterstitial":"Unity","FirstPriorityRewarded":"Unity",
            "SecondPriorityRewarded":"Fb","ThirdPriorityRewarded":"Admob",
            "FirstPriorityBanner":"Admob","SecondPriorityBanner":"Unity",
            "ThirdPriorityBanner":"Fb","Rewarded":"true","CompaignName":"Camp",
            "CompaignURL":"u","CompaignImgURL":"i","ShowCompaign":"true","GPtoMM":"true"})");
  // Listed in the order of FieldsOf, not of the document. The three kinds of ad each have a
  // different network order, so a mix-up between kinds would show.
  const AdFields expected{
      {"Fb", "Admob", "Unity", "Unity", "Fb", "Admob", "Admob", "Unity", "Fb", "Camp", "u", "i"},
      std::vector<bool>(10, true)};
  EXPECT_EQ(FieldsOf(Record()), expected);
}

// Text that is not a configuration: nothing changes, and one line says why.
TEST_F(ConfigTest, AMalformedOrNullDocumentChangesNothingAndLogsOneLine) {
  // The last case is also not an object, yet the reason expected is its depth of 100, so the depth
  // limit is applied before the shape is judged.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"Rewarded": "true", )", "syntax error"},
      {"null", "is null"},
      {R"(["Rewarded", "true"])", "not a JSON object"},
      {R"({"Rewarded": ["true"]})", "\"Rewarded\" is not a text"},
      {R"({"CompaignName": {"text": "x"}})", "\"CompaignName\" is not a text"},
      {std::string(100, '[') + std::string(100, ']'), "deeper than the limit of 16"},
  };
  for (const auto& [document, reason] : cases) {
    SCOPED_TRACE(document);
    // Each case needs its own runtime, because a second manager in the same run discards itself
    // and downloads nothing.
    FreshRun run;
    GameData& record = run.Record();
    FillEveryAdField(record);
    const AdFields before = FieldsOf(record);
    server.SetDocument(document);
    // The log belongs to the fixture and collects lines from all the runs, so each case counts
    // from where the last one ended.
    const size_t lines = log.lines().size();
    MakeAdManager(run.rt, server.url("/config"));
    run.Frame();
    EXPECT_EQ(FieldsOf(record), before);
    const auto written = log.lines();
    // Stops the test when nothing was logged, before the last line is looked at.
    ASSERT_EQ(written.size(), lines + 1);
    EXPECT_THAT(written.back(), HasSubstr(reason));
  }
}

// The first frame is held no longer than the time limit, whatever the server does, every ad
// field ends up off, and nothing is said.
TEST_F(ConfigTest, AFailedDownloadTurnsEverythingOffWithoutHoldingTheFirstFrame) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {AdServer::RefusedUrl(), "refused connection"},
      {server.url("/late"), "answer after 60 s"},
      {server.url("/silent"), "no answer"},
      {server.url("/huge"), "100 MB body"},
      {server.url("/missing"), "404"},
      {"", "empty address"},
      {"nonsense://farm", "unknown scheme"},
      {"file:///nonexistent/ads.json", "missing file"},
  };
  for (const auto& [url, what] : cases) {
    SCOPED_TRACE(what);
    FreshRun run;
    GameData& record = run.Record();
    FillEveryAdField(record);
    // Making the manager does not run a frame, so the line count and the clock below start before
    // the download.
    MakeAdManager(run.rt, url);
    const size_t lines = log.lines().size();
    const auto start = std::chrono::steady_clock::now();
    run.Frame();
    const std::chrono::duration<double> held = std::chrono::steady_clock::now() - start;
    // The record was full before the frame, so being off here means the failure cleared it, unlike
    // the malformed documents above, which leave it alone.
    EXPECT_EQ(FieldsOf(record), kEverythingOff);
    EXPECT_EQ(log.lines().size(), lines) << "the failure is swallowed";
    // Far below the 60 s the slow server takes; the time itself is measured in bench/ads.
    EXPECT_LT(held.count(), 30.0);
  }
}

TEST_F(ConfigTest, AnEmptyBodyTurnsEverythingOff) {
  // The request succeeds but has no text. That is treated like a failed download and not like
  // malformed JSON, so the fields are cleared.
  Apply("");
  EXPECT_EQ(FieldsOf(Record()), kEverythingOff);
}

TEST_F(ConfigTest, ASecondManagerDiscardsItselfAndDownloadsNothing) {
  server.SetDocument(R"({"Rewarded":"true"})");
  game::MonetizationManager& first = StartManager(server.url("/config"));
  ASSERT_TRUE(Record().RewardedVideoServer);
  // Undoes what the first manager applied. The server still offers "true", so another download
  // would switch it on again and fail the check below.
  Record().RewardedVideoServer = false;
  auto& second = rt.persistentScene().Create("Again").AddComponent<game::MonetizationManager>();
  content::ads::SetUpMonetizationManager(second, rt);
  Frame();
  Frame();
  EXPECT_EQ(game::MonetizationManager::instance.get(), &first);
  EXPECT_EQ(rt.FindByPath("Again"), nullptr);
  EXPECT_FALSE(Record().RewardedVideoServer);
  // The first manager made one adapter of this type, so a total of one shows that the second made
  // none.
  EXPECT_EQ(rt.FindObjectsOfType<game::FBMonetization>().size(), 1u);
}

TEST(AdConfigReader, RefusesADocumentOverTheSizeBound) {
  // The filler alone is as long as the limit, so the key and the punctuation around it push the
  // document over. It is otherwise valid JSON, which leaves its size as the reason for the
  // refusal.
  const std::string big =
      "{\"CompaignName\":\"" + std::string(game::kAdConfigMaxBytes, 'x') + "\"}";
  EXPECT_THROW(game::ReadServerDataAds(big), game::AdConfigError);
}

}  // namespace
