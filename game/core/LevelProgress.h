#pragma once
#include <cstdint>

#include "game/core/GameData.h"

namespace game {

// A win of level `levelWon` opens the next level when it was the highest one open: progress rises
// by exactly one when levelWon >= LevelCompleted and never otherwise. Nothing lowers it.
inline void RaiseProgressAfterWin(GameData& record, int32_t levelWon) {
  if (levelWon >= record.LevelCompleted) ++record.LevelCompleted;
}

// Level n can be played once n <= LevelCompleted.
inline bool IsLevelUnlocked(const GameData& record, int32_t level) {
  return level <= record.LevelCompleted;
}

}  // namespace game
