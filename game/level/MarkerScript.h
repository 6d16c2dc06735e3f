#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"

namespace game {

// The guide marker's trigger zone. What reaching it does is the level entry's marker role: win
// the level, or show the button that wakes the children, whose press wins the level. Elsewhere it
// only shows the way.
class MarkerScript : public engine::Component {
  ENGINE_COMPONENT(MarkerScript)

 public:
  engine::Ref<engine::Button> WakeUpKidsBtn;
  engine::Ref<engine::Animator> Son;
  engine::Ref<engine::Animator> Daughter;

  void WakeKidsUp();
  // 3 s of real time, then the win panel.
  engine::Routine Wait();

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
