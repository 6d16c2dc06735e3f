/*
 * Checks the rules that open levels: what a new record starts with, and how a win moves
 * LevelCompleted. The value is both the count of levels passed and the highest open level, so a
 * level is unlocked while its number is not above it. The win rule is run through a table of
 * before, won and after values, and then twice in a row on one record.
 */
#include "game/core/LevelProgress.h"

#include <gtest/gtest.h>

#include "game/core/GameData.h"

namespace {

using game::GameData;

TEST(NewPlayerRecord, OpensOnlyLevelZeroOnAFirstRun) {
  GameData record;
  EXPECT_EQ(record.LevelCompleted, 0);
  EXPECT_TRUE(record.FirstTime);
  EXPECT_FALSE(record.PlayerName.has_value());
  EXPECT_FALSE(record.SetPlayerName);
  EXPECT_TRUE(game::IsLevelUnlocked(record, 0));
  EXPECT_FALSE(game::IsLevelUnlocked(record, 1));
}

TEST(BlankRecord, HoldsNothing) {
  // The tag picks a constructor that skips the new-player values, so FirstTime is false here
  // although a default record has it true.
  GameData blank{GameData::BlankTag{}};
  EXPECT_EQ(blank.Coins, 0);
  EXPECT_FALSE(blank.FirstTime);
  EXPECT_FALSE(blank.PlayerName.has_value());
}

struct WinCase {
  int before;
  int levelWon;
  int after;
};

class LevelProgressRule : public testing::TestWithParam<WinCase> {};

TEST_P(LevelProgressRule, RaisesByOneOnlyForTheHighestOpenLevelOrBeyond) {
  GameData record;
  record.LevelCompleted = GetParam().before;
  // The record is changed in place. With 5 before, winning 5 gives 6, winning 4 leaves 5, and
  // winning 9 also gives 6, so no level is skipped.
  game::RaiseProgressAfterWin(record, GetParam().levelWon);
  EXPECT_EQ(record.LevelCompleted, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Wins, LevelProgressRule,
                         testing::Values(WinCase{0, 0, 1},    // first level of a new player
                                         WinCase{5, 5, 6},    // the highest open level
                                         WinCase{5, 2, 5},    // an earlier level again
                                         WinCase{5, 4, 5},    // just below the highest
                                         WinCase{5, 9, 6},    // beyond: still one step only
                                         WinCase{11, 11, 12}  // the last level
                                         ));

TEST(LevelProgressRule, WinningTheSameLevelTwiceRaisesOnce) {
  GameData record;
  record.LevelCompleted = 3;
  game::RaiseProgressAfterWin(record, 3);
  // The first call raises 3 to 4; by the second call level 3 lies below the highest open level, so
  // nothing moves.
  game::RaiseProgressAfterWin(record, 3);
  EXPECT_EQ(record.LevelCompleted, 4);
  EXPECT_TRUE(game::IsLevelUnlocked(record, 4));
  EXPECT_FALSE(game::IsLevelUnlocked(record, 5));
}

}  // namespace
