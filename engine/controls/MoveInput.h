#pragma once
#include <glm/glm.hpp>
#include <set>
#include <string>

#include "engine/core/Input.h"

namespace engine {

// The walking direction held on the keyboard (WASD or arrows): x right, y forward, length at
// most 1.
glm::vec2 KeyboardMove(const std::set<std::string>& keysHeld);

// What the player asks to walk with this frame: the move stick when it is off centre (an
// on-screen stick, or a window's keys), else the held keys (headless runs fill only those).
glm::vec2 PlayerMoveInput(const InputState& input);

// Scaled down to length 1 when longer, so diagonals are no faster.
glm::vec2 ClampToUnit(glm::vec2 v);

}  // namespace engine
