#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "game/core/LevelSetting.h"

// The game's twelve levels as the level entries describe them to the level components: the opening
// shot, the hint picture, the rate-us panel after a win, the marker's role and the pickup's tool.
// Fixture scenes fill their entries from this table, and tests read their expectations from it.
namespace level_facts {

struct Facts {
  float openingShot;
  std::optional<int32_t> hint;
  bool asksForRating;
  game::MarkerRole marker;
  game::GrabRole grab;
  bool lastItemWins;
};

using game::GrabRole;
using game::MarkerRole;

inline constexpr int kLevels = 12;

inline const std::array<Facts, kLevels> kFacts = {{
    {8.333f, std::nullopt, false, MarkerRole::WinsTheLevel, GrabRole::None, false},
    {14.867f, std::nullopt, false, MarkerRole::ShowsTheWay, GrabRole::Broom, true},
    {7.5f, std::nullopt, false, MarkerRole::WakesTheChildren, GrabRole::None, false},
    {15.0f, 0, false, MarkerRole::ShowsTheWay, GrabRole::Showel, false},
    {8.833f, std::nullopt, true, MarkerRole::ShowsTheWay, GrabRole::None, false},
    {7.0f, 1, false, MarkerRole::ShowsTheWay, GrabRole::Spanner, false},
    {7.5f, std::nullopt, false, MarkerRole::ShowsTheWay, GrabRole::EggBasket, true},
    {6.667f, std::nullopt, false, MarkerRole::ShowsTheWay, GrabRole::MilkBucket, false},
    {7.5f, 2, true, MarkerRole::ShowsTheWay, GrabRole::CropsCutter, false},
    {7.5f, std::nullopt, false, MarkerRole::ShowsTheWay, GrabRole::None, false},
    {3.333f, 3, false, MarkerRole::ShowsTheWay, GrabRole::Whistle, false},
    {4.167f, std::nullopt, true, MarkerRole::ShowsTheWay, GrabRole::Stick, false},
}};

// Copies level n's facts into an entry.
inline void Fill(game::LevelSetting& entry, int n) {
  const Facts& f = kFacts[static_cast<size_t>(n)];
  entry.OpeningShotSeconds = f.openingShot;
  entry.HintNumber = f.hint;
  entry.AsksForRating = f.asksForRating;
  entry.Marker = f.marker;
  entry.Grab = f.grab;
  entry.LastItemWins = f.lastItemWins;
}

}  // namespace level_facts
