#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"

namespace game {

// A carried food zone: each bucket ("FoodBucket") it meets is filled and closed; the fifth wins
// the level 1.5 s of real time later.
class PlaceFoodInBuckets : public engine::Component {
  ENGINE_COMPONENT(PlaceFoodInBuckets)

 public:
  engine::Routine Wait();

  void OnTriggerEnter(engine::Collider& other) override;

  int32_t filled() const { return i; }

 private:
  int32_t i = 0;
};

}  // namespace game
