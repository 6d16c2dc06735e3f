/*
 * Applies a fixed turn to its own transform on every update.
 */
#include "game/chores/Rotation.h"

#include "engine/core/Transform.h"

namespace game {

void Rotation::Update() {
  transform().Rotate(RotatePos);
}

}  // namespace game
