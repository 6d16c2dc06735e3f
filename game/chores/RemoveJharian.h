#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"

namespace game {

// The weed cutter's zone, riding on the farm vehicle: each weed ("Jharian") it passes over is
// cleared; with the seventeenth the vehicle's controls go away and the level is won 2 s of real
// time later.
class RemoveJharian : public engine::Component {
  ENGINE_COMPONENT(RemoveJharian)

 public:
  engine::Routine Wait();

  void OnTriggerEnter(engine::Collider& other) override;

  int32_t cleared() const { return j; }

 private:
  int32_t j = 0;  // weeds cleared
};

}  // namespace game
