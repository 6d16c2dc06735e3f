#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// What reaching the guide marker does on a level.
enum class MarkerRole {
  ShowsTheWay,       // nothing: it only points the way
  WinsTheLevel,      // the marker hides and the level is won
  WakesTheChildren,  // the wake-the-children button shows
};

// What taking one of the level's pickable items does: the tool it gives the player.
enum class GrabRole {
  None,
  Broom,
  Showel,
  Spanner,
  EggBasket,   // each grab adds an egg to the basket in view
  MilkBucket,  // the cow can be milked
  CropsCutter,
  Whistle,
  Stick,
};

// One level, as the gameplay scene fills it: what the countdown, the interface and the player
// read, and what the director, the hint button, the win panel and the marker look up for it. Scene
// points are objects whose transforms give position, rotation (and, for the marker, scale).
struct LevelSetting {
  float LevelTime = 0.0f;  // seconds on the timer at the start; a whole number
  std::string Objective;
  engine::Ref<engine::GameObject> PlayerPos;
  std::vector<engine::Ref<engine::GameObject>> PickAble;  // may be empty
  engine::Ref<engine::GameObject> MarkerPos;              // empty: the level has no marker

  float OpeningShotSeconds = 0.0f;    // the director's wait before the level starts by itself
  std::optional<int32_t> HintNumber;  // set: the hint button shows and offers that picture
  bool AsksForRating = false;         // the rate-us panel follows a win
  MarkerRole Marker = MarkerRole::ShowsTheWay;
  GrabRole Grab = GrabRole::None;
  bool LastItemWins = false;  // taking the last pickable item wins the level
  // The errand's things and zones, under one inactive object that the director switches on for
  // this level only; empty when the level has none of its own.
  engine::Ref<engine::GameObject> Chores;
};

}  // namespace game
