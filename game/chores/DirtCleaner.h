#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"

namespace game {

// The broom's zone: each dirt patch ("Dirt") it passes over is swept for 0.5 s of game time and
// goes; with the fifth the level is won 1.5 s of real time later. Its object carries the sweeping
// motion as a clip animation.
class DirtCleaner : public engine::Component {
  ENGINE_COMPONENT(DirtCleaner)

 private:
  engine::Ref<engine::GameObject> dirt;  // the patch being swept (one slot)
  int32_t Dcount = 0;

 public:
  engine::Ref<engine::GameObject> dirtParticle;  // the dust, with a particle system

  // The sweep of one patch.
  engine::Routine wait();
  // 1.5 s of real time, then the win panel.
  engine::Routine Wait();

  void OnTriggerEnter(engine::Collider& other) override;

  int32_t swept() const { return Dcount; }

 private:
  void Sweeping(bool on);
};

}  // namespace game
