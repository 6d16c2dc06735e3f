#pragma once
#include <string>

#include "tests/game/player/PlayerScene.h"

// The player fixture plus the parts a chore works with: zones, tagged things and buttons.
class ChoreScene : public PlayerScene {
 protected:
  // An object with a trigger box of that size; disabled, when it starts off.
  engine::GameObject& Zone(const std::string& name, glm::vec3 at, glm::vec3 size = glm::vec3(1.0f),
                           bool enabled = true);
  // A tagged thing with a solid box and, when asked, an inactive child 0.
  engine::GameObject& Thing(const std::string& name, const std::string& tag, glm::vec3 at,
                            bool withChild = false);
  // A hidden button on the player's panel.
  engine::Button& HiddenButton(const std::string& name, std::function<void()> press);
  // Moves the object there and runs two physics steps.
  void MoveTo(engine::GameObject& object, glm::vec3 at);
  bool BoxOn(engine::GameObject& object) const;
  bool Won() const { return win.root->activeSelf(); }
};
