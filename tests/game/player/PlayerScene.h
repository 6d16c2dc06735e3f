#pragma once
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/services/Log.h"
#include "game/player/GrabThingsScript.h"
#include "game/player/PlayerManager.h"
#include "tests/game/level/LevelScene.h"

// The level fixture with the player component wired as the game wires it: the grab, spanner,
// whistle and throw buttons on the player's panel, the six tools (the egg basket with three eggs),
// the pipe with its zone, sprinklers and end camera, and the level's items as reachable zones
// 3 m apart along +x from (10, 0, 0).
class PlayerScene : public LevelScene {
 protected:
  game::PlayerManager* pm = nullptr;
  engine::Button* grabButton = nullptr;
  engine::Button* spannerButton = nullptr;
  engine::Button* whistleButton = nullptr;
  engine::Button* throwButton = nullptr;
  engine::GameObject* pipeZone = nullptr;
  engine::GameObject* endCam = nullptr;
  std::vector<engine::GameObject*> sprinklers, sprays;

  void BuildPlayer(LevelSceneOptions options);
  // Starts the level and runs a frame, so the player's first frame has run.
  void Start();
  // Puts the player there and runs two physics steps, so its zones have seen it.
  void StandAt(glm::vec3 where);
  void StandAtItem(size_t index) { StandAt(items[index]->transform().position()); }
  void StandAway() { StandAt({-60.0f, 0.0f, 0.0f}); }
  bool Shown(engine::Button* button) const { return button->gameObject().activeSelf(); }
  // The effects played, less the typewriter's ticks and the OK button's click.
  std::vector<std::string> ToolSounds() const;
  bool LogHas(const std::string& line, size_t since = 0) const;
  size_t LogNow() const { return engine::Log::Lines().next; }
};
