#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class PhysicsWorld;
namespace physics_detail {
class WorldImpl;
}

struct VehicleWheel {
  glm::vec3 connection{0.0f};  // where the suspension hangs, in the chassis object's local space
  bool front = false;          // front wheels steer, rear wheels drive
  Ref<GameObject> visual;      // optional: an object put where the wheel is, turning with it
};

// A ray-cast car on the Rigidbody of its object (the chassis, with its solid colliders). Each
// wheel is a suspension ray; the drive reads throttle, brake and steering (each -1..1; throttle
// below 0 reverses, steering above 0 turns right) from SetInputs when code has set them, else
// from Input::state().vehicleInput. Disabled (from the start, too), it keeps its wheels on the
// ground and holds the brakes. Wheel visuals follow the wheels after every physics step; a wheel
// visual's local X is its axle.
class VehicleDrive : public Component {
  ENGINE_COMPONENT(VehicleDrive)
 public:
  ~VehicleDrive() override;

  // Empty: four wheels at the lower corners of the chassis' first solid box collider.
  std::vector<VehicleWheel> wheels;
  float wheelRadius = 0.4f;
  float suspensionRestLength = 0.35f;
  float suspensionStiffness = 20.0f;
  float suspensionDamping = 2.3f;
  float suspensionCompression = 4.4f;
  float wheelFriction = 1000.0f;
  float rollInfluence = 0.1f;
  float maxEngineForce = 1500.0f;  // newtons at full throttle, per driven wheel
  float topSpeed = 15.0f;          // metres per second; the engine's pull fades out towards it
  float maxBrakeForce = 1500.0f;   // newtons at full brake, per wheel
  float maxSteerAngle = 30.0f;     // degrees at full lock

  void SetInputs(float throttle, float brake, float steering);
  void ClearInputs();  // back to the player's controls
  // Throttle, brake, steering as the next step will apply them.
  glm::vec3 inputs() const;
  // Forward speed in metres per second (negative when reversing); 0 before the first step.
  float speed() const { return speed_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class physics_detail::WorldImpl;
  PhysicsWorld* world_ = nullptr;
  bool codeInputs_ = false;
  glm::vec3 setInputs_{0.0f};
  float speed_ = 0.0f;
};

}  // namespace engine
