/*
 * Runs the cloud profile in a small MainMenu scene and checks how it moves a player's data between
 * the shared record, the settings store under "GameData" and a backend. The fixture registers the
 * scene, and Start loads it and runs the one frame in which a stored copy is merged and saved
 * again, so StoreSaved has to be called before Start. After that, tests call the profile directly
 * and compare the record, the store and the exact log lines. Launch plays a whole start of the
 * game, and several launches on one folder show what carries over from run to run.
 */
#include "game/online/PlayFabManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/services/Settings.h"
#include "engine/ui/Text.h"
#include "game/core/GameDataAsset.h"
#include "game/frontend/MainMenuHandler.h"
#include "game/online/SaveForm.h"
#include "tests/engine/services/TempFolder.h"
#include "tests/game/core/LogCapture.h"

namespace {

using engine::Runtime;
using engine::Scene;
using game::GameData;
using game::PlayFabManager;
using Lines = std::vector<std::string>;

// Compared as a whole line, so the punctuation at its start is part of what is expected. It is
// logged when a write is tried while the test has set no backend.
constexpr const char* kRefusal =
    ",.,.,..,.,.,., Exception././././//Must be logged in to call this method";

// Notes whether its first frame ran, to show that start-up went on past the cloud profile.
class StartProbe : public engine::Component {
  ENGINE_COMPONENT(StartProbe)
 public:
  bool started = false;

 protected:
  void Start() override { started = true; }
};

// A backend that answers every user-data write at once, as told.
class AnsweringBackend : public game::BackendGateway {
 public:
  explicit AnsweringBackend(bool succeed) : succeed_(succeed) {}
  void UpdateUserData(const std::string& key, const std::string& value,
                      std::function<void()> onSuccess, std::function<void()> onFailure) override {
    // The write is noted before the callback runs, so a write that is answered with failure is
    // recorded too.
    writes.push_back(key + "=" + value);
    succeed_ ? onSuccess() : onFailure();
  }
  void UpdateUserTitleDisplayName(const std::string&, std::function<void(const std::string&)>,
                                  std::function<void(const std::string&)> onFailure) override {
    // A display name is refused whatever succeed_ says, which lets a test have the data write
    // accepted and the name rejected in the same call.
    onFailure("NameNotAvailable");
  }
  std::vector<std::string> writes;

 private:
  bool succeed_;
};

class PlayFabManagerTest : public testing::Test {
 protected:
  PlayFabManagerTest() {
    // The lambda runs at each load of the scene, not here, so loading MainMenu twice creates a
    // second profile object.
    rt.scenes().Register("MainMenu", [this](Scene& scene) {
      auto& profile = scene.Create("PlayFabManager").AddComponent<PlayFabManager>();
      // The profile, the menu and the tests all hold the same record, so a merge made by the
      // profile is at once visible to the other two.
      profile.Gdata = Record();
      auto& menu = scene.Create("MainMenu").AddComponent<game::MainMenuHandler>();
      menu.GData = Record();
      menu.NameText = &scene.Create("NameText").AddComponent<engine::Text>();
      scene.Create("AfterProfile").AddComponent<StartProbe>();
    });
  }

  std::shared_ptr<GameData> Record() { return rt.service<game::GameDataAsset>().record(); }
  engine::SettingsStore& Store() { return rt.service<engine::Settings>().store(); }
  // Loads the menu and runs its first frame, in which the profile restores the local copy.
  PlayFabManager& Start() {
    rt.LoadSceneNow("MainMenu");
    rt.RunFrame();
    return *PlayFabManager::Instance;
  }
  void StoreSaved(const nlohmann::json& members) {
    // Begins with a blank record instead of a default one, which would bring a new player's values
    // such as the 500 starting coins into the saved copy.
    GameData saved{GameData::BlankTag{}};
    game::OverwriteFields(saved, members);
    Store().SetString("GameData", game::WriteSaveForm(saved));
  }

  Runtime rt;
  LogCapture log;
  // What the main menu shows: the name the restore handed it, or kUnset where a test set that.
  std::string Shown() { return game::MainMenuHandler::instance->NameText->text; }
  static constexpr const char* kUnset = "(no name shown)";
};

TEST_F(PlayFabManagerTest, SendGameDataStoresTheSaveFormLogsItAndReportsTheRefusedWrite) {
  PlayFabManager& profile = Start();
  Record()->Coins = 250;
  // Lines are counted from here because start-up may already have logged some. The call must add
  // exactly two: the saved text first, then the refusal. The store is updated even though the
  // backend write is refused.
  const size_t before = log.lines().size();
  profile.SendGameData();

  const std::string text = game::WriteSaveForm(*Record());
  EXPECT_EQ(Store().GetString("GameData"), text);
  const Lines lines = log.lines();
  ASSERT_EQ(lines.size(), before + 2);
  EXPECT_EQ(lines[before], text);
  EXPECT_EQ(lines[before + 1], kRefusal);
}

TEST_F(PlayFabManagerTest, AnAcceptedWriteIsLoggedAndAFailedOneIsSilent) {
  PlayFabManager& profile = Start();
  for (bool succeed : {true, false}) {
    // Each pass has its own backend, so comparing with a one-element list proves that the call
    // made exactly one write.
    auto backend = std::make_shared<AnsweringBackend>(succeed);
    profile.backend = backend;
    const size_t before = log.lines().size();
    profile.SendGameData();
    const std::string text = game::WriteSaveForm(*Record());
    EXPECT_EQ(backend->writes, Lines{"GameData=" + text});
    Lines expected{text};
    if (succeed) expected.push_back("Data Send to PlayFab Server Sucessfully");
    const Lines lines = log.lines();
    // With a failed write the expected list holds the saved text alone, so an extra failure
    // message would break the comparison.
    EXPECT_EQ(Lines(lines.begin() + static_cast<long>(before), lines.end()), expected);
  }
}

TEST_F(PlayFabManagerTest, NoLocalCopyMeansNothingToRestore) {
  Start();
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(Store().HasKey("GameData"));
}

TEST_F(PlayFabManagerTest, FirstFrameMergesTheLocalCopyAndSavesTheResult) {
  StoreSaved({{"LevelCompleted", 6},
              {"Coins", 900},
              {"FirstTime", false},
              {"PlayerName", "Zara"},
              {"SetPlayerName", true}});
  Start();
  EXPECT_EQ(Record()->LevelCompleted, 6);
  EXPECT_EQ(Record()->Coins, 900);
  EXPECT_FALSE(Record()->FirstTime);
  EXPECT_EQ(Record()->PlayerName, "Zara");
  EXPECT_TRUE(Record()->SetPlayerName);
  EXPECT_EQ(Shown(), "Zara");

  const std::string merged = game::WriteSaveForm(*Record());
  EXPECT_EQ(Store().GetString("GameData"), merged);
  const Lines lines = log.lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "Updating Data From Server");
  EXPECT_THAT(lines, testing::Contains("Setting player display name"))
      << "the menu sends the restored name as the display name";
  // The save of the merged record comes last: its text and the refusal close the log, after the
  // line for the display name.
  EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{merged, kRefusal}));
}

// One merge: the saved value meets the record's current value and should leave the merged one.
struct CountCase {
  const char* field;
  int32_t saved;
  int32_t current;
  int32_t merged;
};

class PlayFabManagerCounts : public PlayFabManagerTest,
                             public testing::WithParamInterface<CountCase> {};

TEST_P(PlayFabManagerCounts, TheLargerValueWins) {
  PlayFabManager& profile = Start();
  const CountCase& c = GetParam();
  // The current value is set after Start, because the first frame must be over before the test
  // begins its own merge.
  game::OverwriteFields(*Record(), {{c.field, c.current}});
  GameData saved{GameData::BlankTag{}};
  game::OverwriteFields(saved, {{c.field, c.saved}});
  profile.UpdateDataLocally(game::WriteSaveForm(saved), "GameData");
  // The field is known only by its name at run time, so the result is read through the JSON form
  // instead of a struct member.
  EXPECT_EQ(game::SaveFormJson(*Record())[c.field], c.merged);
}

// LevelCompleted and Coins are tried with the larger value on either side. For example, a saved 7
// against a current 9 stays 9, while a saved 7 against a current 5 becomes 7.
INSTANTIATE_TEST_SUITE_P(Fields, PlayFabManagerCounts,
                         testing::Values(CountCase{"LevelCompleted", 7, 5, 7},
                                         CountCase{"LevelCompleted", 7, 9, 9},
                                         CountCase{"Coins", 100, 500, 500},  // spent coins return
                                         CountCase{"Coins", 750, 500, 750},
                                         CountCase{"TotalScores", 30, 10, 30},
                                         CountCase{"Cash", 2, 3, 3}));

TEST_F(PlayFabManagerTest, NameIsTakenWhenPresentEvenEmptyAndLeftAloneWhenNull) {
  PlayFabManager& profile = Start();
  // A marker text makes it visible whether the merge touched the label. It survives the null name
  // and is replaced by the empty one.
  game::MainMenuHandler::instance->NameText->text = kUnset;
  Record()->PlayerName = "Old";
  GameData saved{GameData::BlankTag{}};
  profile.UpdateDataLocally(game::WriteSaveForm(saved), "GameData");
  EXPECT_EQ(Record()->PlayerName, "Old");
  EXPECT_EQ(Shown(), kUnset);

  saved.PlayerName = "";
  profile.UpdateDataLocally(game::WriteSaveForm(saved), "GameData");
  EXPECT_EQ(Record()->PlayerName, "");
  // The test never sets this flag itself. It is on once a name has been taken, even an empty one.
  EXPECT_TRUE(Record()->SetPlayerName);
  EXPECT_EQ(Shown(), "");
}

// The flag only goes from false to true in a merge, unlike FirstTime, which the next test shows
// following the saved value both ways.
TEST_F(PlayFabManagerTest, ASavedFalseNeverClearsTheNameFlag) {
  PlayFabManager& profile = Start();
  Record()->SetPlayerName = true;
  profile.UpdateDataLocally(R"({"SetPlayerName":false})", "GameData");
  EXPECT_TRUE(Record()->SetPlayerName);
}

TEST_F(PlayFabManagerTest, FirstRunFlagIsTakenFromTheSavedCopyEitherWay) {
  PlayFabManager& profile = Start();
  profile.UpdateDataLocally(R"({"FirstTime":false})", "GameData");
  EXPECT_FALSE(Record()->FirstTime);
  // Going back to true matters here: a merge that combined the two flags with "and" would pass the
  // first half and fail this one.
  profile.UpdateDataLocally(R"({"FirstTime":true})", "GameData");
  EXPECT_TRUE(Record()->FirstTime);
}

// One launch of the game: a fresh runtime on the settings folder (in memory without one), the
// given local copy stored, and the menu's first frames run.
struct Launch {
  explicit Launch(const std::optional<std::string>& localCopy,
                  const std::optional<std::filesystem::path>& folder = std::nullopt) {
    // The folder is opened before the local copy is stored, so the copy lands in that folder and
    // replaces what the previous launch left under "GameData". With no local copy given, the
    // previous launch's data is what gets restored.
    if (folder) rt.service<engine::Settings>().Open(*folder);
    rt.scenes().Register("MainMenu", [this](Scene& scene) {
      scene.Create("PlayFabManager").AddComponent<PlayFabManager>().Gdata = record;
      scene.Create("AfterProfile").AddComponent<StartProbe>();
    });
    if (localCopy) store().SetString("GameData", *localCopy);
    rt.LoadSceneNow("MainMenu");
    rt.RunFrame();
    rt.RunFrame();
  }
  engine::SettingsStore& store() { return rt.service<engine::Settings>().store(); }
  // Picks out the errors by level, because a merge also logs ordinary lines such as "Updating Data
  // From Server".
  std::vector<engine::LogLine> errors() const {
    std::vector<engine::LogLine> errors;
    for (const auto& entry : log.entries())
      if (entry.level == engine::LogLevel::Error) errors.push_back(entry);
    return errors;
  }

  Runtime rt;
  LogCapture log;
  // Initialised from rt and therefore declared after it. The scene lambda reads this member only
  // when the scene is loaded, by which time it is set.
  std::shared_ptr<GameData> record = rt.service<game::GameDataAsset>().record();
};

// Builds nested empty arrays: a depth of 2 gives "[[]]". At great depth this is well-formed JSON
// that would strain a reader working by recursion.
std::string Deep(int depth) {
  return std::string(static_cast<size_t>(depth), '[') +
         std::string(static_cast<size_t>(depth), ']');
}

TEST_F(PlayFabManagerTest, AnUnreadableLocalCopyIsSetAsideOnceAndStartUpGoesOn) {
  // The cases are a text that is cut off, an array at the top, very deep nesting, a number too
  // large for a double, and a text longer than 1 << 20 characters.
  for (const std::string& damaged :
       std::vector<std::string>{"{\"LevelCompleted\":7,", "[1,2]", Deep(100000), "1e400",
                                "{\"x\":\"" + std::string(1 << 20, 'x') + "\"}"}) {
    SCOPED_TRACE(damaged.substr(0, 30));
    Launch launch(damaged);
    // An untouched default record is the yardstick: equal save forms mean that nothing from the
    // damaged text was merged.
    GameData fresh;

    EXPECT_EQ(game::WriteSaveForm(*launch.record), game::WriteSaveForm(fresh));
    // No folder is passed, so every launch has a store of its own and the numbering begins at 1 in
    // each pass.
    EXPECT_EQ(launch.store().GetString("GameData.damaged.1"), damaged);
    EXPECT_TRUE(launch.rt.FindObjectOfType<StartProbe>()->started);
    const auto errors = launch.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text.rfind("Saved GameData is damaged (", 0), 0u) << errors[0].text;
    EXPECT_NE(errors[0].text.find("kept as \"GameData.damaged.1\""), std::string::npos);
    // Some of the damaged texts are over 100,000 characters long, so this bound shows that the
    // message does not quote them whole.
    EXPECT_LT(errors[0].text.size(), 500u);
  }
}

TEST_F(PlayFabManagerTest, TheReadableMembersOfADamagedCopyAreMergedAndTheCopyIsKept) {
  // A player at level 5 with 4,000 points whose coin count was damaged.
  const std::string damaged =
      R"({"LevelCompleted":5,"TotalScores":4000,"Coins":"lots","Cash":1e400,)"
      R"("PlayerName":"Zara","SetPlayerName":true,"FirstTime":false})";
  Launch launch(damaged);

  EXPECT_EQ(launch.record->LevelCompleted, 5);
  EXPECT_EQ(launch.record->TotalScores, 4000);
  EXPECT_EQ(launch.record->Coins, GameData::kStartingCoins);
  EXPECT_EQ(launch.record->Cash, 0);
  EXPECT_EQ(launch.record->PlayerName, "Zara");
  EXPECT_TRUE(launch.record->SetPlayerName);
  EXPECT_FALSE(launch.record->FirstTime);
  // The main key now holds the merged record in full, while the original text remains under the
  // numbered key.
  EXPECT_EQ(launch.store().GetString("GameData"), game::WriteSaveForm(*launch.record));
  EXPECT_EQ(launch.store().GetString("GameData.damaged.1"), damaged);
  const auto errors = launch.errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].text.find("\"Coins\""), std::string::npos);
  EXPECT_NE(errors[0].text.find("\"Cash\""), std::string::npos);
}

TEST_F(PlayFabManagerTest, AnUnreadableFirstRunFlagLeavesTheRecordsFlag) {
  Launch launch(R"({"LevelCompleted":2,"FirstTime":"no"})");
  EXPECT_EQ(launch.record->LevelCompleted, 2);
  // A blank value for this flag would be false. Seeing true shows that an unreadable flag is
  // skipped and not merged as blank.
  EXPECT_TRUE(launch.record->FirstTime);
}

TEST_F(PlayFabManagerTest, DamagedCopiesAreKeptUntilALaterCopyReadsBackWhole) {
  TempFolder folder;
  const std::string first = R"({"LevelCompleted":5,"Coins":"a"})";
  const std::string second = R"({"LevelCompleted":6,"Coins":"b"})";
  {
    Launch launch(first, folder.path());
    EXPECT_EQ(launch.record->LevelCompleted, 5);
  }
  {
    // The first launch left a whole copy behind, but this one overwrites it before the scene
    // loads. No whole copy has been read back yet, so the first damaged one is still kept and the
    // second takes number 2.
    Launch launch(second, folder.path());
    EXPECT_EQ(launch.store().GetString("GameData.damaged.1"), first);
    EXPECT_EQ(launch.store().GetString("GameData.damaged.2"), second);
  }
  {
    Launch launch(std::nullopt, folder.path());  // the copy the last launch saved is whole
    EXPECT_EQ(launch.record->LevelCompleted, 6);
    EXPECT_FALSE(launch.store().HasKey("GameData.damaged.1"));
    EXPECT_FALSE(launch.store().HasKey("GameData.damaged.2"));
    EXPECT_TRUE(launch.errors().empty());
  }
}

TEST_F(PlayFabManagerTest, AtMostThreeDamagedCopiesAreKeptTheOldestDropped) {
  TempFolder folder;
  // Each launch is destroyed at the end of its pass, before the next opens the folder. After three
  // launches the keys hold copies 1, 2, 3, after the fourth 2, 3, 4, and after the fifth 3, 4, 5.
  for (int n = 1; n <= 4; ++n) Launch launch("damaged " + std::to_string(n), folder.path());
  Launch fifth("damaged 5", folder.path());
  EXPECT_EQ(fifth.store().GetString("GameData.damaged.1"), "damaged 3");
  EXPECT_EQ(fifth.store().GetString("GameData.damaged.2"), "damaged 4");
  EXPECT_EQ(fifth.store().GetString("GameData.damaged.3"), "damaged 5");
  EXPECT_FALSE(fifth.store().HasKey("GameData.damaged.4"));
}

TEST_F(PlayFabManagerTest, ADamagedCopyFromTheBackendIsSetAsideToo) {
  PlayFabManager& profile = Start();
  Record()->LevelCompleted = 3;
  profile.UpdateDataLocally(R"({"LevelCompleted":8,"Coins":[]})", "GameData");
  EXPECT_EQ(Record()->LevelCompleted, 8);
  // The text is kept exactly as it arrived, although its readable level was merged.
  EXPECT_EQ(Store().GetString("GameData.damaged.1"), R"({"LevelCompleted":8,"Coins":[]})");
}

TEST_F(PlayFabManagerTest, AnotherKeyIsNotMergedButTheRecordIsSaved) {
  PlayFabManager& profile = Start();
  profile.UpdateDataLocally(R"({"LevelCompleted":11})", "Settings");
  // Level 11 is larger than 0 and would have won a merge, so 0 shows that the key alone kept the
  // text out.
  EXPECT_EQ(Record()->LevelCompleted, 0);
  EXPECT_EQ(Store().GetString("GameData"), game::WriteSaveForm(*Record()));
  EXPECT_EQ(log.lines().front(), "Updating Data From Server");
}

TEST_F(PlayFabManagerTest, TheFirstProfileLivesOnAndLaterOnesRemoveThemselves) {
  StoreSaved({{"LevelCompleted", 2}});
  PlayFabManager& first = Start();
  // The profile has moved out of the scene that created it, which is why it survives the second
  // load below.
  EXPECT_EQ(&first.gameObject().scene(), &rt.persistentScene());

  rt.LoadSceneNow("MainMenu");
  rt.RunFrame();
  rt.RunFrame();
  EXPECT_EQ(PlayFabManager::Instance.get(), &first);
  EXPECT_EQ(rt.FindObjectsOfType<PlayFabManager>().size(), 1u);
  // The restore ran once, in the first profile's first frame.
  const Lines lines = log.lines();
  // The first restore saved its result, so a local copy was still there at the second load. A
  // second restore would have logged this line again.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Updating Data From Server"), 1);
}

TEST_F(PlayFabManagerTest, DisplayNameBeforeLoginSavesAndReportsTheRefusal) {
  PlayFabManager& profile = Start();
  Record()->PlayerName = "Noor";
  profile.UpdatePlayerDisplayName();
  const std::string text = game::WriteSaveForm(*Record());
  // The whole log can be compared because Start logs nothing when there is no local copy.
  EXPECT_EQ(log.lines(), (Lines{"Setting player display name", text, kRefusal,
                                "Update Player Name ErrorMust be logged in to call this method"}));

  profile.backend = std::make_shared<AnsweringBackend>(true);
  const size_t before = log.lines().size();
  profile.UpdatePlayerDisplayName();
  EXPECT_EQ(log.lines().back(), "Update Player Name ErrorNameNotAvailable");
  // The four lines are the announcement, the saved text, the accepted write and the refused name.
  EXPECT_EQ(log.lines().size(), before + 4);
}

TEST_F(PlayFabManagerTest, ProfileWithoutARecordIsAContentError) {
  PlayFabManager& profile = Start();
  profile.Gdata.reset();
  profile.SendGameData();  // guarded: logged, not thrown
  EXPECT_NE(log.lines().back().find("has no player record"), std::string::npos);
  // The same missing record has two outcomes: saving logs an error and returns, while merging
  // throws to its caller.
  EXPECT_THROW(profile.UpdateDataLocally("{}", "GameData"), std::logic_error);
}

}  // namespace
