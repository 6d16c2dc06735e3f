#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"

namespace game {

// The crop cutter's zone: each crop ("Crops1") it meets tips over for 2 s of game time and then
// falls; the 56th cut wins the level 1.5 s of real time later. A crop keeps its collider while it
// tips, so meeting it again in that time counts it again.
class CutCropScript : public engine::Component {
  ENGINE_COMPONENT(CutCropScript)

 public:
  engine::Routine Wait();

  void OnTriggerEnter(engine::Collider& other) override;

  int32_t cut() const { return j; }

 private:
  int32_t j = 0;
};

}  // namespace game
