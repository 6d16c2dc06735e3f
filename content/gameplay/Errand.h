#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/LevelSetting.h"

namespace game {
class PlayerManager;
}

// What a level's errand builder gets: the place to put the level's own things (an inactive holder
// that the director switches on for that level only), the level's entry (for its pickable items),
// the player, and the player's interface panel for the errand's buttons.
namespace content::gameplay {

struct ErrandSite {
  engine::Scene* scene = nullptr;
  engine::GameObject* holder = nullptr;  // "Level<n>" under "Errands"
  game::LevelSetting* entry = nullptr;
  engine::GameObject* player = nullptr;
  engine::GameObject* playerCamera = nullptr;
  game::PlayerManager* playerManager = nullptr;
  engine::GameObject* playerPanel = nullptr;  // "PlayerPanel": buttons go here, hidden
};

using ErrandBuilder = std::function<void(ErrandSite&)>;

}  // namespace content::gameplay
