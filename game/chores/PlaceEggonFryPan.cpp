/*
 * Links taking the egg to serving it: the button reveals the pan's egg, closes this zone and opens
 * the plate's.
 */
#include "game/chores/PlaceEggonFryPan.h"

#include "game/chores/ChoreParts.h"
#include "game/level/LevelContext.h"

namespace game {

void PlaceEggonFryPan::OnTriggerEnter(engine::Collider& other) {
  if (chore::IsPlayer(other)) chore::Show(PaceFryPanEggBtn.get(), true);
}

void PlaceEggonFryPan::OnTriggerExit(engine::Collider&) {
  chore::Show(PaceFryPanEggBtn.get(), false);
}

void PlaceEggonFryPan::OnFryEggBtn() {
  chore::Show(PaceFryPanEggBtn.get(), false);
  PlayEffect(&AudioClipsSource::EggFring);
  // A pan without a child 0 shows nothing, yet the plate's zone still opens.
  chore::ShowChild(gameObject(), 0, true);
  chore::EnableBox(&gameObject(), false);
  chore::EnableBox(plate.get(), true);
}

}  // namespace game
