#include "game/online/PlayFabManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/services/Settings.h"
#include "engine/ui/Text.h"
#include "game/core/GameDataAsset.h"
#include "game/frontend/MainMenuHandler.h"
#include "game/online/SaveForm.h"
#include "tests/game/core/LogCapture.h"

namespace {

using engine::Runtime;
using engine::Scene;
using game::GameData;
using game::PlayFabManager;
using Lines = std::vector<std::string>;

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
    writes.push_back(key + "=" + value);
    succeed_ ? onSuccess() : onFailure();
  }
  void UpdateUserTitleDisplayName(const std::string&, std::function<void(const std::string&)>,
                                  std::function<void(const std::string&)> onFailure) override {
    onFailure("NameNotAvailable");
  }
  std::vector<std::string> writes;

 private:
  bool succeed_;
};

class PlayFabManagerTest : public testing::Test {
 protected:
  PlayFabManagerTest() {
    rt.scenes().Register("MainMenu", [this](Scene& scene) {
      auto& profile = scene.Create("PlayFabManager").AddComponent<PlayFabManager>();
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
    auto backend = std::make_shared<AnsweringBackend>(succeed);
    profile.backend = backend;
    const size_t before = log.lines().size();
    profile.SendGameData();
    const std::string text = game::WriteSaveForm(*Record());
    EXPECT_EQ(backend->writes, Lines{"GameData=" + text});
    Lines expected{text};
    if (succeed) expected.push_back("Data Send to PlayFab Server Sucessfully");
    const Lines lines = log.lines();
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
  EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{merged, kRefusal}));
}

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
  game::OverwriteFields(*Record(), {{c.field, c.current}});
  GameData saved{GameData::BlankTag{}};
  game::OverwriteFields(saved, {{c.field, c.saved}});
  profile.UpdateDataLocally(game::WriteSaveForm(saved), "GameData");
  EXPECT_EQ(game::SaveFormJson(*Record())[c.field], c.merged);
}

INSTANTIATE_TEST_SUITE_P(Fields, PlayFabManagerCounts,
                         testing::Values(CountCase{"LevelCompleted", 7, 5, 7},
                                         CountCase{"LevelCompleted", 7, 9, 9},
                                         CountCase{"Coins", 100, 500, 500},  // spent coins return
                                         CountCase{"Coins", 750, 500, 750},
                                         CountCase{"TotalScores", 30, 10, 30},
                                         CountCase{"Cash", 2, 3, 3}));

TEST_F(PlayFabManagerTest, NameIsTakenWhenPresentEvenEmptyAndLeftAloneWhenNull) {
  PlayFabManager& profile = Start();
  game::MainMenuHandler::instance->NameText->text = kUnset;
  Record()->PlayerName = "Old";
  GameData saved{GameData::BlankTag{}};
  profile.UpdateDataLocally(game::WriteSaveForm(saved), "GameData");
  EXPECT_EQ(Record()->PlayerName, "Old");
  EXPECT_EQ(Shown(), kUnset);

  saved.PlayerName = "";
  profile.UpdateDataLocally(game::WriteSaveForm(saved), "GameData");
  EXPECT_EQ(Record()->PlayerName, "");
  EXPECT_TRUE(Record()->SetPlayerName);
  EXPECT_EQ(Shown(), "");
}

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
  profile.UpdateDataLocally(R"({"FirstTime":true})", "GameData");
  EXPECT_TRUE(Record()->FirstTime);
}

TEST_F(PlayFabManagerTest, ADamagedLocalCopyChangesNothingAndStartUpGoesOn) {
  for (const char* damaged : {"{\"LevelCompleted\":7,", "[1,2]", R"({"LevelCompleted":"7"})"}) {
    Runtime fresh;  // a new launch each time
    fresh.scenes().Register("MainMenu", [&](Scene& scene) {
      scene.Create("PlayFabManager").AddComponent<PlayFabManager>().Gdata =
          fresh.service<game::GameDataAsset>().record();
      scene.Create("AfterProfile").AddComponent<StartProbe>();
    });
    auto& store = fresh.service<engine::Settings>().store();
    store.SetString("GameData", damaged);
    auto record = fresh.service<game::GameDataAsset>().record();
    const std::string before = game::WriteSaveForm(*record);
    LogCapture capture;

    fresh.LoadSceneNow("MainMenu");
    fresh.RunFrame();
    fresh.RunFrame();

    EXPECT_EQ(game::WriteSaveForm(*record), before) << damaged;
    EXPECT_EQ(store.GetString("GameData"), damaged);  // kept for whoever wants to look at it
    EXPECT_TRUE(fresh.FindObjectOfType<StartProbe>()->started);
    auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 2u) << damaged;
    EXPECT_EQ(entries[0].text, "Updating Data From Server");
    EXPECT_EQ(entries[1].level, engine::LogLevel::Error);
    EXPECT_EQ(entries[1].text.rfind("Saved GameData cannot be read", 0), 0u) << entries[1].text;
  }
}

TEST_F(PlayFabManagerTest, AnotherKeyIsNotMergedButTheRecordIsSaved) {
  PlayFabManager& profile = Start();
  profile.UpdateDataLocally(R"({"LevelCompleted":11})", "Settings");
  EXPECT_EQ(Record()->LevelCompleted, 0);
  EXPECT_EQ(Store().GetString("GameData"), game::WriteSaveForm(*Record()));
  EXPECT_EQ(log.lines().front(), "Updating Data From Server");
}

TEST_F(PlayFabManagerTest, TheFirstProfileLivesOnAndLaterOnesRemoveThemselves) {
  StoreSaved({{"LevelCompleted", 2}});
  PlayFabManager& first = Start();
  EXPECT_EQ(&first.gameObject().scene(), &rt.persistentScene());

  rt.LoadSceneNow("MainMenu");
  rt.RunFrame();
  rt.RunFrame();
  EXPECT_EQ(PlayFabManager::Instance.get(), &first);
  EXPECT_EQ(rt.FindObjectsOfType<PlayFabManager>().size(), 1u);
  // The restore ran once, in the first profile's first frame.
  const Lines lines = log.lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Updating Data From Server"), 1);
}

TEST_F(PlayFabManagerTest, DisplayNameBeforeLoginSavesAndReportsTheRefusal) {
  PlayFabManager& profile = Start();
  Record()->PlayerName = "Noor";
  profile.UpdatePlayerDisplayName();
  const std::string text = game::WriteSaveForm(*Record());
  EXPECT_EQ(log.lines(), (Lines{"Setting player display name", text, kRefusal,
                                "Update Player Name ErrorMust be logged in to call this method"}));

  profile.backend = std::make_shared<AnsweringBackend>(true);
  const size_t before = log.lines().size();
  profile.UpdatePlayerDisplayName();
  EXPECT_EQ(log.lines().back(), "Update Player Name ErrorNameNotAvailable");
  EXPECT_EQ(log.lines().size(), before + 4);
}

TEST_F(PlayFabManagerTest, ProfileWithoutARecordIsAContentError) {
  PlayFabManager& profile = Start();
  profile.Gdata.reset();
  profile.SendGameData();  // guarded: logged, not thrown
  EXPECT_NE(log.lines().back().find("has no player record"), std::string::npos);
  EXPECT_THROW(profile.UpdateDataLocally("{}", "GameData"), std::logic_error);
}

}  // namespace
