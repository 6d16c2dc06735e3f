#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "game/core/LevelSetting.h"

namespace game::levels {

// Lengths of the opening shots, in seconds of game time. They are the floats nearest to these
// decimals (the shots were cut to whole frames), not thirds.
inline constexpr std::array<float, kLevelCount> kOpeningShotSeconds = {
    8.333f, 14.867f, 7.5f, 15.0f, 8.833f, 7.0f, 7.5f, 6.667f, 7.5f, 7.5f, 3.333f, 4.167f};

// The levels with a hint picture; the picture's number is the order in which they come.
inline constexpr std::array<int32_t, 4> kHintLevels = {3, 5, 8, 10};

// After a won level the player is asked to rate the game on these.
inline constexpr std::array<int32_t, 3> kRateUsLevels = {4, 8, 11};

// What the win, fail and pause panels set once they are open: the level stops in practice (a
// second of game time takes more than a day) while the scale stays above zero.
inline constexpr float kPausedTimeScale = 0.00001f;

// A hint costs this many coins.
inline constexpr int32_t kHintPrice = 250;

inline bool IsLevelNumber(int32_t level) {
  return level >= 0 && level < kLevelCount;
}

// The opening shot of `level`, or nothing for a number outside 0..11.
inline std::optional<float> OpeningShotSeconds(int32_t level) {
  if (!IsLevelNumber(level)) return std::nullopt;
  return kOpeningShotSeconds[static_cast<size_t>(level)];
}

// The level's hint number, or nothing when the level has no hint.
inline std::optional<int32_t> HintNumber(int32_t level) {
  for (size_t i = 0; i < kHintLevels.size(); ++i)
    if (kHintLevels[i] == level) return static_cast<int32_t>(i);
  return std::nullopt;
}

inline bool HasHint(int32_t level) {
  return HintNumber(level).has_value();
}

inline bool AsksForRating(int32_t level) {
  for (int32_t l : kRateUsLevels)
    if (l == level) return true;
  return false;
}

}  // namespace game::levels
