// Levels won one after another from the menu, with their walkthroughs: progress, the rate-us
// panel after levels 4, 8 and 11, and the way back to the menu after the last level.
#include <gtest/gtest.h>

#include <string>

#include "DrivenGame.h"
#include "FrontEnd.h"

using e2e::DrivenGame;
using e2e::Json;
using e2e::NamedPlayer;
using e2e::Playable;
using e2e::ReachScene;

namespace {

// The rate-us panel comes in within a second of real time while the win panel holds the game
// at a near-zero time scale; its back button closes it again.
void ExpectRateUsWithinASecond(DrivenGame& game) {
  ASSERT_TRUE(game.Until({{"object", "WinPanel/nextlvl"}, {"active", true}}, 2.0));
  EXPECT_LT(game.Ok({{"cmd", "status"}})["timeScale"].get<double>(), 0.001);
  EXPECT_TRUE(game.Until({{"object", "RateUsPanel/BackBtn"}, {"active", true}}, 1.0));
  game.Click("RateUsPanel/BackBtn");
  EXPECT_TRUE(game.Until({{"object", "RateUsPanel"}, {"active", false}}, 1.5));
}

TEST(Progression, WinningLevelsZeroToFourOpensLevelsZeroToFiveWithTheRateUsPanelAfterFour) {
  DrivenGame game({"--pref", NamedPlayer()});
  e2e::PlayLevelFromTheMenu(game, 0);
  for (int level = 0; level <= 4; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_EQ(game.Ok({{"cmd", "status"}})["level"], level);
    e2e::PlayWalkthrough(game, level);
    EXPECT_EQ(game.Ok({{"cmd", "record"}})["record"]["LevelCompleted"], level + 1);
    if (level == 4) {
      ExpectRateUsWithinASecond(game);
      break;
    }
    ASSERT_TRUE(game.Until({{"object", "WinPanel/nextlvl"}, {"active", true}}, 2.0));
    EXPECT_FALSE(game.Visible("RateUsPanel"));
    game.Click("WinPanel/nextlvl");
    EXPECT_EQ(game.Ok({{"cmd", "frames"}, {"count", 1}})["scene"], "GamePlay");
  }
  game.Click("WinPanel/MainMenu");
  ReachScene(game, "MainMenu", 0.5);
  e2e::OpenLevelSelection(game);
  for (int level = 0; level < 12; ++level)
    EXPECT_EQ(Playable(game, level), level <= 5) << "level " << level;
}

class RateUsAfter : public ::testing::TestWithParam<int> {};

TEST_P(RateUsAfter, WinningTheLevelBringsInTheRateUsPanelWithinASecond) {
  const int level = GetParam();
  DrivenGame game({"--pref", NamedPlayer()});
  game.Ok({{"cmd", "set_record"}, {"fields", {{"LevelCompleted", level}}}});
  e2e::PlayLevelFromTheMenu(game, level);
  e2e::PlayWalkthrough(game, level);
  ExpectRateUsWithinASecond(game);
}

INSTANTIATE_TEST_SUITE_P(Levels, RateUsAfter, ::testing::Values(8, 11));

TEST(Progression, NextLevelAfterTheLastReturnsToTheMenuWithTheLevelNumberStillEleven) {
  DrivenGame game({"--pref", NamedPlayer()});
  game.Ok({{"cmd", "set_record"}, {"fields", {{"LevelCompleted", 11}}}});
  e2e::PlayLevelFromTheMenu(game, 11);
  e2e::PlayWalkthrough(game, 11);
  ExpectRateUsWithinASecond(game);
  game.Click("WinPanel/nextlvl");
  ReachScene(game, "MainMenu", 0.5);
  EXPECT_EQ(game.Ok({{"cmd", "status"}})["level"], 11);
  EXPECT_EQ(game.Ok({{"cmd", "record"}})["record"]["LevelCompleted"], 12);
  e2e::OpenLevelSelection(game);
  for (int level = 0; level < 12; ++level) EXPECT_TRUE(Playable(game, level)) << level;
}

}  // namespace
