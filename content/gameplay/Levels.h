#pragma once
#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/core/LevelSetting.h"

// The twelve levels as this scene stages them: the time on the countdown, the objective line of
// the player's interface, the description the objective panel types out, where the player starts
// and, on the levels that have one, where the guide marker stands.
namespace content::gameplay {

struct LevelPlan {
  int timeSeconds;
  std::string objective;    // the mission objective line
  std::string description;  // typed out by the objective panel
  glm::vec3 spawn;          // the player's centre, standing
  float spawnYaw;           // degrees; 0 faces +z
  std::optional<glm::vec3> marker;
};

const std::array<LevelPlan, game::kLevelCount>& LevelPlans();

// The objects the level entries point at, under a root "LevelPoints": "PlayerPos0".."PlayerPos11"
// and "MarkerPos<n>" for the levels with a marker. Their pickable-item lists start empty: the
// items of each level's errand are added with that errand.
std::vector<game::LevelSetting> BuildLevelSettings(engine::Scene& scene);

std::vector<std::string> ObjectiveDescriptions();

}  // namespace content::gameplay
