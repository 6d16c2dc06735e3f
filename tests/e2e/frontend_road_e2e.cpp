#include <gtest/gtest.h>

#include <string>

#include "DrivenGame.h"
#include "FrontEnd.h"
#include "GamePlayLevel.h"

using e2e::DrivenGame;
using e2e::Json;
using e2e::NamedPlayer;
using e2e::Playable;
using e2e::ReachScene;

namespace {

struct Unlocking {
  int completed;
  int lastOpen;
};

class LevelSelectionOpens : public ::testing::TestWithParam<Unlocking> {};

TEST_P(LevelSelectionOpens, TheLevelsUpToTheProgressAndKeepsTheRestLocked) {
  const Unlocking u = GetParam();
  DrivenGame game({"--pref", NamedPlayer()});
  game.Ok({{"cmd", "set_record"}, {"fields", {{"LevelCompleted", u.completed}}}});
  e2e::OpenLevelSelection(game);
  for (int level = 0; level < 12; ++level)
    EXPECT_EQ(Playable(game, level), level <= u.lastOpen) << "level " << level;
}

INSTANTIATE_TEST_SUITE_P(Progress, LevelSelectionOpens,
                         ::testing::Values(Unlocking{0, 0}, Unlocking{5, 5}, Unlocking{12, 11}),
                         [](const auto& info) {
                           return "Completed" + std::to_string(info.param.completed);
                         });

TEST(LevelSelection, ALockedLevelCannotBeChosenAndBackReturnsToTheMenu) {
  DrivenGame game({"--pref", NamedPlayer()});
  e2e::OpenLevelSelection(game);
  EXPECT_FALSE(game.Ask({{"cmd", "click"}, {"name", "LevelBtn1"}})["ok"].get<bool>());
  game.Ok({{"cmd", "back"}});
  ReachScene(game, "MainMenu", 1.0);
  e2e::OpenLevelSelection(game);
  game.Click("MainMenuBackBtn");
  ReachScene(game, "MainMenu", 1.0);
}

// The bar keeps its scene value for a second, then rises with the load and never passes 1; the
// level number is set before the loading screen, which does not change it.
TEST(Loading, ChoosingALevelShowsTheBarAtItsSceneValueThenRising) {
  DrivenGame game({"--pref", NamedPlayer()});
  e2e::OpenLevelSelection(game);
  game.Click("LevelBtn0");
  ReachScene(game, "Loading", 1.0);
  const double start = game.Ok({{"cmd", "slider"}, {"name", "LoadingBar"}})["value"];
  game.Advance(0.95);
  EXPECT_EQ(game.Ok({{"cmd", "slider"}, {"name", "LoadingBar"}})["value"].get<double>(), start);
  EXPECT_EQ(game.Ok({{"cmd", "status"}})["level"], 0);
  double last = start;
  bool rose = false;
  while (game.Ok({{"cmd", "frames"}, {"count", 1}})["scene"] == "Loading") {
    const double value = game.Ok({{"cmd", "slider"}, {"name", "LoadingBar"}})["value"];
    EXPECT_GE(value, last);
    EXPECT_LE(value, 1.0);
    rose = rose || value > start;
    last = value;
  }
  EXPECT_TRUE(rose);
  EXPECT_EQ(game.Ok({{"cmd", "status"}})["scene"], "GamePlay");
  EXPECT_EQ(game.Ok({{"cmd", "status"}})["level"], 0);
}

// The whole road of a new player: name, Play, level 0, the win, then the next level, a restart
// and the menu, none of which passes through the loading screen.
TEST(Road, MenuPlayLevelZeroWinNextRestartAndBackToTheMenu) {
  DrivenGame game({"--pref", NamedPlayer()});
  e2e::PlayLevelFromTheMenu(game, 0);
  EXPECT_EQ(game.Ok({{"cmd", "status"}})["level"], 0);
  e2e::WinLevelZero(game);
  EXPECT_EQ(game.Ok({{"cmd", "record"}})["record"]["LevelCompleted"], 1);

  game.Click("WinPanel/nextlvl");
  const Json next = game.Ok({{"cmd", "frames"}, {"count", 1}});
  EXPECT_EQ(next["scene"], "GamePlay") << "straight into the next level";
  EXPECT_EQ(game.Ok({{"cmd", "status"}})["level"], 1);
  EXPECT_EQ(game.Ok({{"cmd", "status"}})["timeScale"], 1.0);

  e2e::StartWithOk(game);
  game.Click("PlayerPanel/OpenPausePanel");
  ASSERT_TRUE(game.Until({{"object", "PausePanel/Restart"}, {"active", true}}, 3.0));
  game.Click("PausePanel/Restart");
  EXPECT_EQ(game.Ok({{"cmd", "frames"}, {"count", 1}})["scene"], "GamePlay");
  EXPECT_EQ(game.Ok({{"cmd", "status"}})["level"], 1);

  e2e::StartWithOk(game);
  game.Click("PlayerPanel/OpenPausePanel");
  ASSERT_TRUE(game.Until({{"object", "PausePanel/MainMenu"}, {"active", true}}, 3.0));
  game.Click("PausePanel/MainMenu");
  ReachScene(game, "MainMenu", 0.5);
  EXPECT_EQ(game.Ok({{"cmd", "status"}})["timeScale"], 1.0);
  e2e::OpenLevelSelection(game);
  EXPECT_TRUE(Playable(game, 1)) << "the win opened level 1";
  EXPECT_FALSE(Playable(game, 2));
}

// However often the menu is visited, there is one of each manager that lives across scenes.
TEST(Road, ReturningToTheMenuLeavesOneOfEachLastingManager) {
  DrivenGame game({"--pref", NamedPlayer()});
  for (int visit = 0; visit < 2; ++visit) {
    e2e::PlayLevelFromTheMenu(game, 0);
    e2e::StartWithOk(game);
    game.Click("PlayerPanel/OpenPausePanel");
    ASSERT_TRUE(game.Until({{"object", "PausePanel/MainMenu"}, {"active", true}}, 3.0));
    game.Click("PausePanel/MainMenu");
    ReachScene(game, "MainMenu", 0.5);
  }
  for (const char* type : {"GameManager", "SoundManager", "PlayFabManager", "MonetizationManager",
                           "MainMenuHandler", "AudioClipsSource"}) {
    const Json found = game.Ok({{"cmd", "find"}, {"component", type}});
    EXPECT_EQ(found["names"].size(), 1u) << type << ": " << found["names"].dump();
  }
}

// A name that several objects carry is refused with their paths, never answered with one of them.
TEST(Driver, ANameOfSeveralObjectsIsRefusedWithTheirPaths) {
  DrivenGame game({"--start-scene", "GamePlay", "--level", "0"});
  const Json answer = game.Ask({{"cmd", "click"}, {"name", "Restart"}});
  EXPECT_FALSE(answer["ok"].get<bool>());
  const std::string error = answer["error"];
  for (const char* path :
       {"PausePanel/Body/Restart", "WinPanel/Body/Restart", "FailedPanel/Body/Restart"})
    EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_TRUE(game.Ask({{"cmd", "object"}, {"name", "WinPanel/Restart"}})["ok"].get<bool>());
}

}  // namespace

namespace {

// A level lost to the clock: the continue offer declined, the fail panel, and back to the menu,
// which starts at normal speed with the progress unchanged.
TEST(Road, AFailedLevelReturnsToTheMenu) {
  DrivenGame game({"--pref", NamedPlayer()});
  e2e::PlayLevelFromTheMenu(game, 0);
  e2e::StartWithOk(game);
  ASSERT_TRUE(game.Until({{"object", "ContinuePanel/CancelWatchVideo"}, {"active", true}}, 70.0));
  game.Click("ContinuePanel/CancelWatchVideo");
  ASSERT_TRUE(game.Until({{"object", "FailedPanel/MainMenu"}, {"active", true}}, 3.0));
  EXPECT_LT(game.Ok({{"cmd", "status"}})["timeScale"].get<double>(), 0.001);
  game.Click("FailedPanel/MainMenu");
  ReachScene(game, "MainMenu", 0.5);
  EXPECT_EQ(game.Ok({{"cmd", "status"}})["timeScale"], 1.0);
  EXPECT_EQ(game.Ok({{"cmd", "record"}})["record"]["LevelCompleted"], 0);
  e2e::OpenLevelSelection(game);
  EXPECT_FALSE(Playable(game, 1));
}

// In a level the back key pauses, closes the pause panel again, and leaves a won level.
TEST(Road, BackPausesResumesAndLeavesAWonLevel) {
  DrivenGame game({"--pref", NamedPlayer()});
  e2e::PlayLevelFromTheMenu(game, 0);
  e2e::StartWithOk(game);
  game.Ok({{"cmd", "back"}});
  ASSERT_TRUE(game.Until({{"object", "PausePanel/ClosePausePanel"}, {"active", true}}, 3.0));
  game.Ok({{"cmd", "back"}});
  EXPECT_EQ(game.Ok({{"cmd", "status"}})["timeScale"], 1.0);
  ASSERT_TRUE(game.Until({{"object", "PausePanel"}, {"active", false}}, 3.0));
  game.Ok({{"cmd", "teleport"}, {"name", "Player"}, {"to", "Marker"}});
  ASSERT_TRUE(game.Until({{"object", "WinPanel/nextlvl"}, {"active", true}}, 6.0));
  game.Ok({{"cmd", "back"}});
  ReachScene(game, "MainMenu", 1.0);
}

}  // namespace
