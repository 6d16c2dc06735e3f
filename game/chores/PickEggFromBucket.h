#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"

namespace game {

// The egg basket's zone, the first step of breakfast: taking an egg wakes the pan's zone.
class PickEggFromBucket : public engine::Component {
  ENGINE_COMPONENT(PickEggFromBucket)

 public:
  engine::Ref<engine::Button> PickEggFromBucketBtn;
  engine::Ref<engine::GameObject> Pan;  // carries the PlaceEggonFryPan zone, off until then

  void onEggPickFromBucketBtn();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
