#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"

namespace game {

// The trigger zone of the thrown stick: a wolf that comes into it is stopped, and the level is
// won 1.5 s of game time later.
class KillWolf : public engine::Component {
  ENGINE_COMPONENT(KillWolf)

 public:
  engine::Routine Wait();

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
