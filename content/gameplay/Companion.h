#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A thing that several levels share (the farm vehicle) cannot sit under each level's holder, so
// each of those holders carries a companion that switches the thing on when the holder is.
namespace content::gameplay {

class Companion : public engine::Component {
  ENGINE_COMPONENT(Companion)

 public:
  engine::Ref<engine::GameObject> target;

 protected:
  void OnEnable() override {
    if (target) target->SetActive(true);
  }
};

// Switches `shared` on together with the holder (and never off: holders stay on for the level).
void Accompany(engine::GameObject& holder, engine::GameObject& shared);

}  // namespace content::gameplay
