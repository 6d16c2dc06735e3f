#include "game/online/SaveForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::GameData;
using nlohmann::json;

const std::vector<std::string> kMemberOrder = {"LevelCompleted",
                                               "TotalScores",
                                               "Coins",
                                               "Cash",
                                               "PlayerName",
                                               "SetPlayerName",
                                               "FirstTime",
                                               "FirstPriorityInterstitial",
                                               "SecondPriorityInterstitial",
                                               "ThirdPriorityInterstitial",
                                               "FirstPriorityRewarded",
                                               "SecondPriorityRewarded",
                                               "ThirdPriorityRewarded",
                                               "FirstPriorityBanner",
                                               "SecondPriorityBanner",
                                               "ThirdPriorityBanner",
                                               "PlayButtonInstertial",
                                               "LevelCompleteInstertial",
                                               "LevelFailInstertial",
                                               "PauseButtonInstertial",
                                               "MenuButtonInstertial",
                                               "GamePlayBanner",
                                               "OtherBanner",
                                               "RewardedVideoServer",
                                               "CompaignName",
                                               "CompaignURL",
                                               "CompaignImgUrl",
                                               "ShowCompaign",
                                               "GPtoMM"};

TEST(SaveForm, MembersFollowTheRecordsDeclarationOrder) {
  GameData record;
  const nlohmann::ordered_json form = game::SaveFormJson(record);
  std::vector<std::string> order;
  for (auto& [name, value] : form.items()) order.push_back(name);
  EXPECT_EQ(order, kMemberOrder);

  // The written text itself keeps that order (a plain JSON object would sort it).
  const std::string text = game::WriteSaveForm(record);
  size_t last = 0;
  for (const std::string& name : kMemberOrder) {
    const size_t at = text.find("\"" + name + "\":");
    ASSERT_NE(at, std::string::npos) << name;
    EXPECT_GT(at, last) << name;
    last = at;
  }
}

TEST(SaveForm, IsOneLineWithoutIndentation) {
  GameData record;
  record.PlayerName = "Ayesha";
  const std::string text = game::WriteSaveForm(record);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.find(": "), std::string::npos);
  EXPECT_EQ(text.rfind("{\"LevelCompleted\":0,\"TotalScores\":0,\"Coins\":500,\"Cash\":0,"
                       "\"PlayerName\":\"Ayesha\",\"SetPlayerName\":false,\"FirstTime\":true,",
                       0),
            0u);
}

TEST(SaveForm, WritesEachMemberWithItsJsonType) {
  GameData record;
  record.LevelCompleted = 4;
  record.Coins = -3;
  record.FirstPriorityBanner = "Admob";
  record.CompaignURL = "";
  const json form = json::parse(game::WriteSaveForm(record));
  for (const char* count : {"LevelCompleted", "TotalScores", "Coins", "Cash"})
    EXPECT_TRUE(form[count].is_number_integer()) << count;
  EXPECT_EQ(form["LevelCompleted"], 4);
  EXPECT_EQ(form["Coins"], -3);
  EXPECT_TRUE(form["PlayerName"].is_null());  // no name yet
  EXPECT_EQ(form["FirstPriorityBanner"], "Admob");
  EXPECT_TRUE(form["SecondPriorityBanner"].is_null());
  EXPECT_EQ(form["CompaignURL"], "");  // an empty text is not null
  for (const char* flag : {"SetPlayerName", "FirstTime", "PlayButtonInstertial",
                           "RewardedVideoServer", "ShowCompaign", "GPtoMM"})
    EXPECT_TRUE(form[flag].is_boolean()) << flag;
}

TEST(SaveForm, ReadsBackWhatItWrote) {
  GameData record;
  record.LevelCompleted = 9;
  record.TotalScores = 1234;
  record.Cash = 7;
  record.PlayerName = "";
  record.SetPlayerName = true;
  record.FirstTime = false;
  record.ThirdPriorityRewarded = "Unity";
  record.GPtoMM = true;
  const std::string text = game::WriteSaveForm(record);
  EXPECT_EQ(game::WriteSaveForm(*game::ReadSaveForm(text)), text);
}

TEST(SaveForm, ReaderIgnoresUnknownMembersAndLeavesMissingOnesBlank) {
  auto saved = game::ReadSaveForm(R"({"Coins":80,"Unknown":[1,2],"levelcompleted":5})");
  EXPECT_EQ(saved->Coins, 80);
  EXPECT_EQ(saved->LevelCompleted, 0);  // names match exactly
  EXPECT_FALSE(saved->FirstTime);       // missing: false, not a new player's true
  EXPECT_FALSE(saved->PlayerName.has_value());
  EXPECT_FALSE(saved->FirstPriorityInterstitial.has_value());
}

TEST(SaveForm, ReaderRefusesWhatIsNoSaveForm) {
  for (const char* text : {"", "not json", "{\"Coins\":", "[]", "null", "42", "\"GameData\"",
                           R"({"Coins":"80"})", R"({"Coins":1.5})", R"({"Coins":null})",
                           R"({"Coins":3000000000})", R"({"FirstTime":1})", R"({"PlayerName":7})"})
    EXPECT_THROW(game::ReadSaveForm(text), game::SaveFormError) << text;
}

TEST(OverwriteFields, SetsNamedFieldsInPlace) {
  GameData record;
  game::OverwriteFields(record, json{{"LevelCompleted", 11},
                                     {"PlayerName", "Bilal"},
                                     {"FirstTime", false},
                                     {"CompaignName", nullptr}});
  EXPECT_EQ(record.LevelCompleted, 11);
  EXPECT_EQ(record.PlayerName, "Bilal");
  EXPECT_FALSE(record.FirstTime);
  EXPECT_FALSE(record.CompaignName.has_value());
  EXPECT_EQ(record.Coins, GameData::kStartingCoins);  // untouched
}

TEST(OverwriteFields, RefusesUnknownNamesAndWrongTypesWithoutChangingAnything) {
  const std::vector<json> refused = {
      json{{"Coins", 10}, {"Gems", 5}},
      json{{"Coins", 10}, {"LevelCompleted", "3"}},
      json{{"Coins", 10}, {"FirstTime", "false"}},
      json{{"Coins", 10}, {"PlayerName", 12}},
      json{{"Coins", 10}, {"Cash", 2.5}},
      json::array({1, 2}),
  };
  for (const json& fields : refused) {
    GameData record;
    EXPECT_THROW(game::OverwriteFields(record, fields), game::SaveFormError) << fields.dump();
    EXPECT_EQ(record.Coins, GameData::kStartingCoins) << fields.dump();
  }
}

TEST(OverwriteFields, NamesTheOffendingField) {
  GameData record;
  try {
    game::OverwriteFields(record, json{{"Gems", 5}});
    FAIL() << "no error";
  } catch (const game::SaveFormError& e) {
    EXPECT_NE(std::string(e.what()).find("\"Gems\""), std::string::npos);
  }
}

}  // namespace
