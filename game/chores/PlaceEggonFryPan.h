#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"

namespace game {

// The frying pan's zone, off until an egg is taken: frying shows the egg in the pan (the zone
// object's child 0) and wakes the plate's zone.
class PlaceEggonFryPan : public engine::Component {
  ENGINE_COMPONENT(PlaceEggonFryPan)

 public:
  engine::Ref<engine::Button> PaceFryPanEggBtn;
  engine::Ref<engine::GameObject> plate;  // carries the PlaceEggOnPlate zone, off until then

  void OnFryEggBtn();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
