#pragma once
#include "engine/core/Ref.h"

namespace game {

// The two ways a controller stores itself in its class's static `instance` slot. A slot is an
// engine::Ref, so once its object is gone (its scene unloaded) it reads empty and the next
// controller may take it; slots are never cleared by hand.

// Stores `self` only when the slot is empty or its object is gone. True when it did.
template <class T, class U>
bool PublishFirstOneWins(engine::Ref<T>& slot, U& self) {
  if (slot) return false;
  slot = &self;
  return true;
}

// Always stores `self`.
template <class T, class U>
void PublishLastOneWins(engine::Ref<T>& slot, U& self) {
  slot = &self;
}

}  // namespace game
