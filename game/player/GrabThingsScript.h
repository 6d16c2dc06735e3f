#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace game {

// On every pickable item (tagged "itemstoGrab", with a trigger zone): a latch that tells whether
// the player stands in the item's reach.
class GrabThingsScript : public engine::Component {
  ENGINE_COMPONENT(GrabThingsScript)

 public:
  bool GrabMe = false;

  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool check = false;  // the entry has been registered and not yet cleared
};

}  // namespace game
