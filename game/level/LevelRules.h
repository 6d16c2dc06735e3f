#pragma once
#include <cstdint>

namespace game::levels {

// What the win, fail and pause panels set once they are open: the level stops in practice (a
// second of game time takes more than a day) while the scale stays above zero.
inline constexpr float kPausedTimeScale = 0.00001f;

// A hint costs this many coins.
inline constexpr int32_t kHintPrice = 250;

}  // namespace game::levels
