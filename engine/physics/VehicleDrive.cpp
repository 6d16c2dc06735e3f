#include "engine/physics/VehicleDrive.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

VehicleDrive::~VehicleDrive() {
  if (world_) world_->Remove(*this);
}

// The rig stays while the component is merely switched off (parked, brakes on); it goes with the
// object's deactivation or the component's end.
void VehicleDrive::OnEnable() {
  Runtime::current().service<PhysicsWorld>().Add(*this);
}
void VehicleDrive::OnDisable() {
  if (world_ && !gameObject().activeInHierarchy()) world_->Remove(*this);
}
void VehicleDrive::OnDestroy() {
  if (world_) world_->Remove(*this);
}

void VehicleDrive::SetInputs(float throttle, float brake, float steering) {
  codeInputs_ = true;
  setInputs_ = {throttle, brake, steering};
}

void VehicleDrive::ClearInputs() {
  codeInputs_ = false;
  setInputs_ = glm::vec3(0.0f);
}

glm::vec3 VehicleDrive::inputs() const {
  const glm::vec3 raw = codeInputs_ ? setInputs_ : Input::state().vehicleInput;
  return {std::clamp(raw.x, -1.0f, 1.0f), std::clamp(raw.y, 0.0f, 1.0f),
          std::clamp(raw.z, -1.0f, 1.0f)};
}

}  // namespace engine
