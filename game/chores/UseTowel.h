#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"

namespace game {

// The towel's zone, off until the hands are washed: drying them on the towel wins the level 1.5 s
// of real time later. The zone object's child 0 is the towel hanging in place.
class UseTowel : public engine::Component {
  ENGINE_COMPONENT(UseTowel)

 public:
  engine::Ref<engine::Button> UseTowelBtn;
  engine::Ref<engine::GameObject> towelSoakingHands;
  engine::Ref<engine::GameObject> HandTowel;
  engine::Ref<engine::Animator> anim;

  void OnTowelUseBtn();
  engine::Routine Wait();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
