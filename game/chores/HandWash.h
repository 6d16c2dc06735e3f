#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"

namespace game {

// The sink's zone: the wash button shows while the player stands there. Washing runs the water
// over the hands for 1 s of real time and wakes the towel's zone, the next step.
class HandWash : public engine::Component {
  ENGINE_COMPONENT(HandWash)

 public:
  engine::Ref<engine::Button> HandWashBtn;
  engine::Ref<engine::GameObject> towel;  // carries the UseTowel zone, off until the wash
  engine::Ref<engine::GameObject> RunningWater;
  engine::Ref<engine::GameObject> SinkWater;
  engine::Ref<engine::GameObject> Hands;
  engine::Ref<engine::Animator> anim;

  void OnHandWashBtn();
  // 1 s of real time, then the interface, the hands and the water come back as they were.
  engine::Routine Wait();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
