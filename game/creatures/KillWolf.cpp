/*
 * Turns a contact with an object tagged Wolf into the shared stick hit and its delayed win; other
 * colliders are ignored.
 */
#include "game/creatures/KillWolf.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/creatures/StickHit.h"

namespace game {

void KillWolf::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Wolf")) return;
  creatures::StickHit(other.gameObject().GetComponent<engine::Animator>());
  StartCoroutine(Wait());
}

engine::Routine KillWolf::Wait() {
  return creatures::WinAfterStickHit();
}

}  // namespace game
