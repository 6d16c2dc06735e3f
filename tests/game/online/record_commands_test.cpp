/*
 * Sends the record and set_record commands to the driver as JSON text and checks the answers
 * against the player record. Ask makes the full round trip through Driver::Handle, while Record
 * reaches the same record directly in the runtime, so each side can be used to check the other.
 * The commands have to be registered on the driver before the first Ask, which the fixture's
 * constructor does.
 */
#include <gtest/gtest.h>

#include "app/driver/Driver.h"
#include "engine/core/Runtime.h"
#include "game/core/GameDataAsset.h"

namespace app {
// Declared by hand, so the signature must stay in step with the definition or the test will not
// link.
void RegisterRecordCommands(Driver& driver);
}

namespace {

using app::Json;

class RecordCommandsTest : public testing::Test {
 protected:
  RecordCommandsTest() : driver(rt, app::Driver::Hooks{[] { return 0.0; }, nullptr}) {
    app::RegisterRecordCommands(driver);
  }
  Json Ask(const Json& command) { return Json::parse(driver.Handle(command.dump())); }
  game::GameData& Record() { return *rt.service<game::GameDataAsset>().record(); }

  engine::Runtime rt;
  // Built from rt, so it must stay declared after it.
  app::Driver driver;
};

TEST_F(RecordCommandsTest, RecordAnswersTheSaveForm) {
  Record().LevelCompleted = 3;
  Record().PlayerName = "Sana";
  Json answer = Ask({{"cmd", "record"}});
  ASSERT_EQ(answer["ok"], true) << answer.dump();
  EXPECT_EQ(answer["record"]["LevelCompleted"], 3);
  EXPECT_EQ(answer["record"]["PlayerName"], "Sana");
  EXPECT_TRUE(answer["record"]["FirstPriorityBanner"].is_null());
  // A member added to or removed from the save form changes this count.
  EXPECT_EQ(answer["record"].size(), 29u);
}

TEST_F(RecordCommandsTest, SetRecordOverwritesFieldsByTheirSaveFormNames) {
  Json answer = Ask({{"cmd", "set_record"},
                     {"fields", {{"Coins", 10}, {"FirstTime", false}, {"PlayerName", nullptr}}}});
  ASSERT_EQ(answer["ok"], true) << answer.dump();
  EXPECT_EQ(Record().Coins, 10);
  EXPECT_FALSE(Record().FirstTime);
  // A JSON null clears an optional text instead of storing an empty one.
  EXPECT_FALSE(Record().PlayerName.has_value());
  EXPECT_EQ(Ask({{"cmd", "record"}})["record"]["Coins"], 10);
}

TEST_F(RecordCommandsTest, SetRecordRefusesBadFieldsAndChangesNothing) {
  struct Case {
    Json command;
    const char* mentions;
  };
  // The first three cases pair a valid Coins value with one bad field. If fields were applied one
  // by one, Coins would become 1 and the check at the end of the loop would fail.
  const std::vector<Case> cases = {
      {{{"cmd", "set_record"}, {"fields", {{"Coins", 1}, {"Diamonds", 5}}}}, "\"Diamonds\""},
      {{{"cmd", "set_record"}, {"fields", {{"Coins", 1}, {"LevelCompleted", "4"}}}},
       "\"LevelCompleted\""},
      {{{"cmd", "set_record"}, {"fields", {{"Coins", 1}, {"GPtoMM", 1}}}}, "\"GPtoMM\""},
      {{{"cmd", "set_record"}, {"fields", Json::array({1})}}, "\"fields\""},
      {{{"cmd", "set_record"}}, "\"fields\""},
  };
  for (const Case& c : cases) {
    Json answer = Ask(c.command);
    EXPECT_EQ(answer["ok"], false) << c.command.dump();
    EXPECT_NE(answer["error"].get<std::string>().find(c.mentions), std::string::npos)
        << answer.dump();
    EXPECT_EQ(Record().Coins, game::GameData::kStartingCoins) << c.command.dump();
  }
}

}  // namespace
