/*
 * Merges held widgets and keys into one throttle, brake and steering vector, which overwrites the
 * shared vehicle input at each Apply; disabling zeroes it.
 */
#include "engine/controls/VehicleControls.h"

#include <algorithm>

#include "engine/controls/MoveInput.h"
#include "engine/core/Input.h"
#include "engine/physics/VehicleDrive.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

float Held(const Ref<Selectable>& widget) {
  const Selectable* s = widget.get();
  return s && s->pressed() ? 1.0f : 0.0f;
}

// Keys are all or nothing, diagonals included.
float Full(float axis) {
  return axis > 0.0f ? 1.0f : axis < 0.0f ? -1.0f : 0.0f;
}

}  // namespace

glm::vec3 VehicleControls::HeldInput() const {
  const glm::vec2 keys = KeyboardMove(Input::state().keysHeld);
  const float forward = std::max(Held(throttle), std::max(Full(keys.y), 0.0f));
  const float braking = std::max(Held(brake), std::max(-Full(keys.y), 0.0f));
  // A button and key held together add up to 2, hence the clamp; left and right cancel.
  const float steering = std::clamp(Held(right) - Held(left) + Full(keys.x), -1.0f, 1.0f);

  const VehicleDrive* car = drive.get();
  // Speed is negative while reversing, so the test keeps holding. Throttle held as well, or no
  // drive set, leaves this an ordinary brake.
  if (braking > 0.0f && forward == 0.0f && car && car->speed() <= reverseBelowSpeed)
    return {-1.0f, 0.0f, steering};
  return {forward, braking, steering};
}

void VehicleControls::Apply() const {
  Input::mutableState().vehicleInput = HeldInput();
}

void VehicleControls::OnDisable() {
  Input::mutableState().vehicleInput = glm::vec3(0.0f);
}

}  // namespace engine
