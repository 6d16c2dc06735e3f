/*
 * Turns the repeated stay reports of the player into one latched flag, which is cleared when the
 * player leaves the zone.
 */
#include "game/player/GrabThingsScript.h"

#include "engine/core/GameObject.h"

namespace game {

void GrabThingsScript::OnTriggerStay(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player") || check) return;
  GrabMe = true;
  check = true;
}

void GrabThingsScript::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player") || !check) return;
  GrabMe = false;
  check = false;
}

}  // namespace game
