/*
 * Offers the egg button and, once pressed, turns this zone's box off and the pan's on.
 */
#include "game/chores/PickEggFromBucket.h"

#include "game/chores/ChoreParts.h"
#include "game/level/LevelContext.h"

namespace game {

void PickEggFromBucket::OnTriggerEnter(engine::Collider& other) {
  if (chore::IsPlayer(other)) chore::Show(PickEggFromBucketBtn.get(), true);
}

void PickEggFromBucket::OnTriggerExit(engine::Collider&) {
  chore::Show(PickEggFromBucketBtn.get(), false);
}

void PickEggFromBucket::onEggPickFromBucketBtn() {
  PlayEffect(&AudioClipsSource::Grab);
  // Hidden directly, so it does not depend on an exit event from the box switched off next.
  chore::Show(PickEggFromBucketBtn.get(), false);
  chore::EnableBox(&gameObject(), false);
  chore::EnableBox(Pan.get(), true);
}

}  // namespace game
