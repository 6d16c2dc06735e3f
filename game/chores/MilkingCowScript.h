#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"

namespace game {

// The zone by the cow: with the bucket taken, the milking button shows; milking fills the bucket,
// the cow lows, and the level is won 2 s of real time later.
class MilkingCowScript : public engine::Component {
  ENGINE_COMPONENT(MilkingCowScript)

 public:
  engine::Ref<engine::Button> MilkCowBtn;
  engine::Ref<engine::GameObject> FilledMilkBucket;

 private:
  engine::Ref<engine::Animator> anim;  // the cow's

 public:
  // The scene sets the cow's animator here.
  void SetCowAnimator(engine::Animator* cow) { anim = cow; }

  void OnMilkingBtn();
  engine::Routine Wait();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
