/*
 * Pins down the JSON text in which a player record is saved, and the ways of reading it back.
 * WriteSaveForm produces the text; ReadSaveForm is strict and throws on the first sign of damage,
 * while ReadSavedCopy keeps the members that can be read and lists the others. OverwriteFields
 * changes named members of an existing record, either all of them or none. Several tests feed the
 * same kinds of damage to both readers, so a change in what counts as readable usually shows up in
 * more than one place.
 */
#include "game/online/SaveForm.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using game::GameData;
using nlohmann::json;

// These names are the keys of the stored text, so their spelling has to match the saved form
// exactly, odd as some of it is.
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
    // The quotes and the colon make this match a complete key, so one name cannot be found inside
    // a longer one.
    const size_t at = text.find("\"" + name + "\":");
    ASSERT_NE(at, std::string::npos) << name;
    // The opening brace is at position 0 and the first key at 1, so starting last at 0 works for
    // the first name as well.
    EXPECT_GT(at, last) << name;
    last = at;
  }
}

TEST(SaveForm, IsOneLineWithoutIndentation) {
  GameData record;
  record.PlayerName = "Ayesha";
  const std::string text = game::WriteSaveForm(record);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  // No value in this record contains a colon followed by a space, so finding one could only mean
  // padding between a key and its value.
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
  // A negative count is written as it stands, not clamped to zero.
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
  // Comparing the two texts covers every member at once. The empty name is part of the check: if
  // it were read back as null, the second text would differ.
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

// A depth of 100,000 gives 200,000 characters, which is still below the length limit, so it is the
// nesting that is tested and not the size.
std::string Deep(int depth) {
  return std::string(static_cast<size_t>(depth), '[') +
         std::string(static_cast<size_t>(depth), ']');
}

TEST(SaveForm, ReaderRefusesWhatIsNoSaveForm) {
  // One bad member is enough for the strict reader to refuse the whole text. Among the cases,
  // 3000000000 is a valid JSON integer but exceeds the largest 32-bit value, 2147483647, and the
  // last text passes the length limit because its 1 << 20 letters are wrapped in 8 more
  // characters.
  for (const std::string& text : std::vector<std::string>{
           "", "not json", "{\"Coins\":", "[]", "null", "42", "\"GameData\"", R"({"Coins":"80"})",
           R"({"Coins":1.5})", R"({"Coins":null})", R"({"Coins":3000000000})", R"({"FirstTime":1})",
           R"({"PlayerName":7})", R"({"Coins":1e400})", "{\"Coins\":" + Deep(100000) + "}",
           "{\"x\":\"" + std::string(1 << 20, 'x') + "\"}"})
    EXPECT_THROW(game::ReadSaveForm(text), game::SaveFormError) << text.substr(0, 40);
}

// What a damaged copy still gives: the members that read, blank ones where they do not.
struct PartCase {
  const char* name;
  std::string text;
  // The members expected to be reported, in the order in which the copy lists them. An empty list
  // means that the copy counts as whole.
  std::vector<std::string> unreadable;
  int32_t levelCompleted;
  std::optional<std::string> playerName;
};

class SavedCopyParts : public testing::TestWithParam<PartCase> {};

TEST_P(SavedCopyParts, KeepTheMembersThatCanBeRead) {
  const PartCase& c = GetParam();
  const game::SavedCopy copy = game::ReadSavedCopy(c.text);
  // Stops the test here when there is no record, because the lines below dereference it.
  ASSERT_TRUE(copy.record) << copy.Summary();
  EXPECT_EQ(copy.record->LevelCompleted, c.levelCompleted);
  // The same total is expected in every case, so each text has to carry "TotalScores":4000. It
  // shows that a healthy member survives next to a damaged one.
  EXPECT_EQ(copy.record->TotalScores, 4000);
  EXPECT_EQ(copy.record->PlayerName, c.playerName);
  EXPECT_EQ(std::vector<std::string>(copy.unreadable.begin(), copy.unreadable.end()), c.unreadable);
  EXPECT_EQ(copy.whole(), c.unreadable.empty());
  // There is one problem for each unreadable member, and none for unknown members that are
  // damaged.
  EXPECT_EQ(copy.problems.size(), c.unreadable.size());
  for (const std::string& field : c.unreadable) {
    EXPECT_FALSE(copy.readable(field));
    EXPECT_NE(copy.Summary().find("\"" + field + "\""), std::string::npos) << copy.Summary();
  }
  // In the deep cases the value alone is 200,000 characters long, so a summary that quoted it
  // would far exceed this bound.
  EXPECT_LT(copy.Summary().size(), 400u) << "names the member, never dumps its value";
}

// Damage counts only in a member the record knows: deep nesting, bad UTF-8 or 1e400 under an
// unknown name leaves the copy whole. An unreadable member falls back to its blank value, so a
// level of 3000000000 is reported and reads as 0. Digits inside a quoted name must stay as they
// are, even after an escaped quote. A surrogate is refused when it stands alone, but an escaped
// pair is valid and becomes one character of four bytes.
INSTANTIATE_TEST_SUITE_P(
    Copies, SavedCopyParts,
    testing::Values(
        PartCase{"WrongType",
                 R"({"LevelCompleted":5,"TotalScores":4000,"Coins":"lots"})",
                 {"Coins"},
                 5,
                 std::nullopt},
        PartCase{"NumberOutOfRange",
                 R"({"LevelCompleted":5,"TotalScores":4000,"Coins":1e400})",
                 {"Coins"},
                 5,
                 std::nullopt},
        PartCase{"SeveralOutOfRange",
                 R"({"Cash":-1e400,"LevelCompleted":5,"TotalScores":4000,"Coins":2E+999})",
                 {"Cash", "Coins"},
                 5,
                 std::nullopt},
        PartCase{
            "NumbersInsideTextsAreNotTouched",
            R"({"PlayerName":"1e400 \" 2e999","LevelCompleted":5,"TotalScores":4000,"Coins":1e400})",
            {"Coins"},
            5,
            "1e400 \" 2e999"},
        PartCase{"DeepMember",
                 "{\"LevelCompleted\":5,\"TotalScores\":4000,\"Coins\":" + Deep(100000) + "}",
                 {"Coins"},
                 5,
                 std::nullopt},
        PartCase{"DeepUnknownMemberIsIgnored",
                 "{\"LevelCompleted\":5,\"TotalScores\":4000,\"Extra\":" + Deep(100000) + "}",
                 {},
                 5,
                 std::nullopt},
        PartCase{"IntegerTooLarge",
                 R"({"LevelCompleted":3000000000,"TotalScores":4000})",
                 {"LevelCompleted"},
                 0,
                 std::nullopt},
        PartCase{"NameOfWrongType",
                 R"({"LevelCompleted":5,"TotalScores":4000,"PlayerName":{}})",
                 {"PlayerName"},
                 5,
                 std::nullopt},
        PartCase{"NameNotUtf8",
                 "{\"LevelCompleted\":5,\"PlayerName\":\"Ann\xff\",\"TotalScores\":4000}",
                 {"PlayerName"},
                 5,
                 std::nullopt},
        PartCase{"NameWithAnEncodedSurrogate",
                 "{\"LevelCompleted\":5,\"TotalScores\":4000,\"PlayerName\":\"\xed\xa0\x80\"}",
                 {"PlayerName"},
                 5,
                 std::nullopt},
        PartCase{"NameWithALoneEscapedSurrogate",
                 R"({"LevelCompleted":5,"TotalScores":4000,"PlayerName":"a\ud800b"})",
                 {"PlayerName"},
                 5,
                 std::nullopt},
        PartCase{"NameWithAPairedEscapedSurrogateIsKept",
                 R"({"LevelCompleted":5,"TotalScores":4000,"PlayerName":"\ud83d\ude00","X":1e400})",
                 {},
                 5,
                 "\xf0\x9f\x98\x80"},
        PartCase{"UnknownMemberNotUtf8IsIgnored",
                 "{\"LevelCompleted\":5,\"TotalScores\":4000,\"Extra\":\"\xc0\xaf\","
                 "\"PlayerName\":\"\xc3\xa9\"}",
                 {},
                 5,
                 "\xc3\xa9"}),
    [](const auto& info) { return std::string(info.param.name); });

// What counts is the value, not the way it is written: 5.0 is 5 and 4e3 is 4000. A real fraction
// such as 1.5 is refused, and so are 3e9 and -3e9, which lie outside the 32-bit range of
// -2147483648 to 2147483647.
TEST(SaveForm, AWholeNumberWithAFractionPartIsThatNumber) {
  const auto saved = game::ReadSaveForm(R"({"LevelCompleted":5.0,"TotalScores":4e3,"Cash":-2.0})");
  EXPECT_EQ(saved->LevelCompleted, 5);
  EXPECT_EQ(saved->TotalScores, 4000);
  EXPECT_EQ(saved->Cash, -2);
  for (const char* text : {R"({"Coins":1.5})", R"({"Coins":3e9})", R"({"Coins":-3e9})"})
    EXPECT_THROW(game::ReadSaveForm(text), game::SaveFormError) << text;
}

TEST(SaveForm, ATextThatIsNoObjectGivesNothingAndSaysWhy) {
  struct Case {
    std::string text;
    const char* reason;
  };
  // The reasons also show which check answers. The last text is 1,048,577 spaces, which would be a
  // syntax error if it were parsed, so the word "limit" means that its length was checked first.
  // The deep text is refused for being an array at the top, not for its depth.
  for (const Case& c : std::vector<Case>{{"", "syntax error"},
                                         {"{\"LevelCompleted\":5,", "syntax error"},
                                         {"[1,2]", "not a JSON object"},
                                         {Deep(100000), "not a JSON object"},
                                         {"1e400", "out of range"},
                                         {"\"text\"", "not a JSON object"},
                                         {std::string((1 << 20) + 1, ' '), "limit"}}) {
    const game::SavedCopy copy = game::ReadSavedCopy(c.text);
    EXPECT_FALSE(copy.record) << c.text.substr(0, 40);
    // With no record at all, the copy must not pass as whole, even though no single member is to
    // blame.
    EXPECT_FALSE(copy.whole());
    EXPECT_NE(copy.Summary().find(c.reason), std::string::npos) << copy.Summary();
  }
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
  // All but the last entry include a valid Coins value of 10, which must not reach the record when
  // its neighbour is refused. This only works if every field is checked before the first one is
  // written.
  const std::vector<json> refused = {
      json{{"Coins", 10}, {"Gems", 5}},
      json{{"Coins", 10}, {"LevelCompleted", "3"}},
      json{{"Coins", 10}, {"FirstTime", "false"}},
      json{{"Coins", 10}, {"PlayerName", 12}},
      json{{"Coins", 10}, {"Cash", 2.5}},
      json::array({1, 2}),
  };
  for (const json& fields : refused) {
    // A new record for each entry keeps a change made by one case from hiding in the next.
    GameData record;
    EXPECT_THROW(game::OverwriteFields(record, fields), game::SaveFormError) << fields.dump();
    EXPECT_EQ(record.Coins, GameData::kStartingCoins) << fields.dump();
  }
}

TEST(OverwriteFields, NamesTheOffendingField) {
  GameData record;
  try {
    game::OverwriteFields(record, json{{"Gems", 5}});
    // Reached only when nothing was thrown. FAIL returns from the test, so the handler below runs
    // only for a real SaveFormError.
    FAIL() << "no error";
  } catch (const game::SaveFormError& e) {
    EXPECT_NE(std::string(e.what()).find("\"Gems\""), std::string::npos);
  }
}

}  // namespace
