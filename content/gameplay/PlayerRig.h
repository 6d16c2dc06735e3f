#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/player/PlayerManager.h"

// The player: an object "Player" tagged "Player", with a character controller and the
// first-person controller, and its camera "PlayerCamera" (tagged "MainCamera") as a child at eye
// height. It carries the player component PlayerManager with the tools held in view, and its
// camera the view's ray (RayCast). It starts inactive; the level start puts it on the level's
// spawn point.
namespace content::gameplay {

struct PlayerRig {
  engine::GameObject* player = nullptr;
  engine::GameObject* camera = nullptr;
  game::PlayerManager* manager = nullptr;
};

PlayerRig BuildPlayer(engine::Scene& scene);

}  // namespace content::gameplay
