/*
 * Offers a button while the player is in the zone and, on the click, retires the zone and turns
 * each leaf with its own tween.
 */
#include "game/chores/OpenDoor.h"

#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "game/chores/ChoreParts.h"
#include "game/level/LevelContext.h"

namespace game {
namespace {
constexpr float kSwingSeconds = 1.5f;  // game time
}  // namespace

void OpenDoor::OnTriggerEnter(engine::Collider& other) {
  if (chore::IsPlayer(other)) chore::Show(OPenDoorButton.get(), true);
}

void OpenDoor::OnTriggerExit(engine::Collider&) {
  chore::Show(OPenDoorButton.get(), false);
}

void OpenDoor::OPenDoorButtonClick() {
  chore::Show(OPenDoorButton.get(), false);
  chore::EnableBox(&gameObject(), false);
  engine::Log::Info("Door is Opening");
  // Each leaf has its own target, so the two can swing opposite ways; an unset leaf is skipped and
  // the other still moves.
  if (door1) engine::Tween::RotateTo(*door1, doorPstion1, kSwingSeconds);
  if (door2) engine::Tween::RotateTo(*door2, doorPstion2, kSwingSeconds);
  PlayEffect(&AudioClipsSource::DoorOpen);
}

}  // namespace game
