#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// On the player's view: every frame a 5 m ray from the main camera tells what the player looks
// at, and the crosshair turns red on the vehicle and white elsewhere.
class RayCast : public engine::Component {
  ENGINE_COMPONENT(RayCast)

 public:
  engine::Ref<engine::GameObject> Pickable;      // hidden by interact on the broom's level
  engine::Ref<engine::GameObject> PickableLvl3;  // hidden by interact on the shovel's level

  // For a button or an animation event; nothing in the game calls it.
  void interact();

 protected:
  void Update() override;
};

}  // namespace game
