#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The twelve levels are numbered 0 to 11; a level's number is its index in every per-level list.
inline constexpr int kLevelCount = 12;
inline constexpr int kLastLevel = kLevelCount - 1;

// One level's settings, filled in the gameplay scene. Scene points are objects whose transforms
// give position, rotation (and, for the marker, scale).
struct LevelSetting {
  float LevelTime = 0.0f;  // seconds on the timer at the start; a whole number
  std::string Objective;
  engine::Ref<engine::GameObject> PlayerPos;
  std::vector<engine::Ref<engine::GameObject>> PickAble;  // may be empty
  engine::Ref<engine::GameObject> MarkerPos;              // empty: the level has no marker
};

}  // namespace game
