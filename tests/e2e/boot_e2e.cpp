/*
 * Starts the game, checks its first status and its exit code after a requested quit, and follows
 * preferences through a restart.
 */
#include <gtest/gtest.h>

#include "DrivenGame.h"

using e2e::DrivenGame;
using e2e::Json;

TEST(Boot, TheGameBootsIntoItsFirstSceneAndQuitsOnRequest) {
  DrivenGame game;
  Json status = game.Ok({{"cmd", "status"}});
  EXPECT_EQ(status["frame"], 0);
  EXPECT_FALSE(status["scene"].get<std::string>().empty());
  game.Ok({{"cmd", "quit"}});
  EXPECT_EQ(game.Finish(), 0);
}

TEST(Boot, PrefsGivenOnTheCommandLineAreInTheStoreAndSurviveARestart) {
  std::string settings;
  {
    // The second value holds an equals sign itself: only the first one splits, so greeting=a=b
    // gives the key greeting and the value a=b.
    DrivenGame game({"--pref", "sounds_settings_key=False", "--pref", "greeting=a=b"});
    Json entries = game.Ok({{"cmd", "prefs"}})["entries"];
    EXPECT_EQ(entries["sounds_settings_key"], "False");
    EXPECT_EQ(entries["greeting"], "a=b");
    settings = game.settingsDir();
    game.Finish();
    DrivenGame again({"--settings", settings});
    EXPECT_EQ(again.Ok({{"cmd", "prefs"}})["entries"]["greeting"], "a=b");
  }
}
