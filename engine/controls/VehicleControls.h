#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Selectable;
class VehicleDrive;

// The player's vehicle controls while they are shown: throttle, brake, left and right widgets
// (buttons) held down, or the keys W/up, S/down, A/left, D/right, written as
// InputState::vehicleInput (throttle, brake, steering), which the VehicleDrive reads. With a
// drive set, braking at a standstill (or while already reversing) reverses instead, so the
// vehicle can back out of a corner. Hiding the controls lets go of everything.
class VehicleControls : public Component {
  ENGINE_COMPONENT(VehicleControls)
 public:
  Ref<Selectable> throttle;
  Ref<Selectable> brake;
  Ref<Selectable> left;
  Ref<Selectable> right;
  Ref<VehicleDrive> drive;         // optional
  float reverseBelowSpeed = 0.5f;  // metres per second forward

  // Throttle (-1 reverses), brake and steering (-1 left .. 1 right) as held right now.
  glm::vec3 HeldInput() const;

 protected:
  // Before every physics step, so the drive sees this frame's presses; and once per frame, so
  // the state reads true between steps too.
  void FixedUpdate() override { Apply(); }
  void Update() override { Apply(); }
  void OnDisable() override;

 private:
  void Apply() const;
};

}  // namespace engine
