#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"

namespace game {

// The shovel's zone: dipped into the food heap ("Showel") it takes a load that serves every
// bucket; each bucket ("FoodBucket") it then meets is filled and closed. The fourth changes the
// objective line, the fifth wins the level 1.5 s of real time later.
class GetFoodOnShowel : public engine::Component {
  ENGINE_COMPONENT(GetFoodOnShowel)

 public:
  engine::Routine Wait();

  void OnTriggerEnter(engine::Collider& other) override;

  int32_t filled() const { return i; }
  bool loaded() const { return FoodOnShowel; }

 private:
  int32_t i = 0;
  bool FoodOnShowel = false;
};

}  // namespace game
