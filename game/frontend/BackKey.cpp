/*
 * Calls onBack once per press, by comparing this frame's key state with the last; both keys count
 * as one.
 */
#include "game/frontend/BackKey.h"

#include "engine/core/Input.h"

namespace game {

void BackKey::Update() {
  const bool held = engine::Input::GetKey(kEscape) || engine::Input::GetKey(kBackGesture);
  const bool pressed = held && !held_;
  held_ = held;
  if (pressed && onBack) onBack();
}

}  // namespace game
