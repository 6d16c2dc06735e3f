#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Routine.h"

// A wolf hit by the thrown stick, told once for the wolf's own collider and the stick's zone.
namespace game::creatures {

// Logs the hit, hides the player's interface and sets "Dead" on the wolf's animator (if any).
void StickHit(engine::Animator* wolf);

// 1.5 s of game time, then the win panel.
engine::Routine WinAfterStickHit();

}  // namespace game::creatures
