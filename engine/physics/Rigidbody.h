#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/core/Component.h"

namespace engine {

class PhysicsWorld;
namespace physics_detail {
struct BodyProxy;
class WorldImpl;
}  // namespace physics_detail

enum class ForceMode {
  Force,           // newtons, for one physics step
  Acceleration,    // metres per second², for one physics step, whatever the mass
  Impulse,         // newton seconds, at once
  VelocityChange,  // metres per second, at once, whatever the mass
};

// Makes its object (and the solid colliders on it and below it) a simulated body. The fields are
// read before every physics step, so content and game code may change them at any time.
// Dynamic bodies write their pose back to the transform after each step; a kinematic body follows
// its transform and pushes dynamic bodies out of its way.
class Rigidbody : public Component {
  ENGINE_COMPONENT(Rigidbody)
 public:
  ~Rigidbody() override;

  float mass = 1.0f;
  bool isKinematic = false;
  bool useGravity = true;
  float drag = 0.0f;          // linear damping, fraction of velocity lost per second (0..1)
  float angularDrag = 0.05f;  // the same for spin
  bool freezeRotation = false;

  glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& velocity);
  glm::vec3 angularVelocity() const;  // radians per second
  void setAngularVelocity(const glm::vec3& velocity);

  // Forces (Force, Acceleration) act during the next physics step only; impulses change the
  // velocity at that step. Kinematic bodies ignore both.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  // Moves the body to a place at the next physics step: a kinematic body travels there (and
  // carries what it meets), a dynamic one is put there.
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);

  bool IsSleeping() const;
  void WakeUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class physics_detail::WorldImpl;

  PhysicsWorld* world_ = nullptr;
  physics_detail::BodyProxy* proxy_ = nullptr;
  // Kept here until the next step hands them to the simulation.
  glm::vec3 pendingForce_{0.0f};
  glm::vec3 pendingImpulse_{0.0f};
  std::optional<glm::vec3> movePosition_;
  std::optional<glm::quat> moveRotation_;
  // The velocity while the body is out of the world (and the one it starts with).
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
};

}  // namespace engine
