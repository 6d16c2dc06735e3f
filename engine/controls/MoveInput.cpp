/*
 * Reduces stick or key state to one walking vector no longer than 1; a stick off centre overrides
 * the keys entirely.
 */
#include "engine/controls/MoveInput.h"

#include <initializer_list>

namespace engine {
namespace {

bool HeldAny(const std::set<std::string>& keysHeld, std::initializer_list<const char*> keys) {
  for (const char* key : keys)
    if (keysHeld.count(key)) return true;
  return false;
}

}  // namespace

glm::vec2 ClampToUnit(glm::vec2 v) {
  const float length = glm::length(v);
  return length > 1.0f ? v / length : v;
}

glm::vec2 KeyboardMove(const std::set<std::string>& keysHeld) {
  glm::vec2 move{0.0f};
  // Two keys for one direction count once and opposite directions cancel. W with D gives (1, 1),
  // which the clamp cuts to about (0.71, 0.71).
  if (HeldAny(keysHeld, {"d", "right"})) move.x += 1.0f;
  if (HeldAny(keysHeld, {"a", "left"})) move.x -= 1.0f;
  if (HeldAny(keysHeld, {"w", "up"})) move.y += 1.0f;
  if (HeldAny(keysHeld, {"s", "down"})) move.y -= 1.0f;
  return ClampToUnit(move);
}

glm::vec2 PlayerMoveInput(const InputState& input) {
  if (input.moveStick != glm::vec2(0.0f)) return ClampToUnit(input.moveStick);
  return KeyboardMove(input.keysHeld);
}

}  // namespace engine
