#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"

namespace game {

// The plate's zone, off until the egg is fried: serving moves the egg from the pan (its child 0)
// to the plate (the zone object's child 0) and wins the level 1.5 s of real time later.
class PlaceEggOnPlate : public engine::Component {
  ENGINE_COMPONENT(PlaceEggOnPlate)

 public:
  engine::Ref<engine::Button> PlaceEggOnPlateBtn;
  engine::Ref<engine::GameObject> pan;

  void OnPlateEggBtn();
  engine::Routine Wait();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
