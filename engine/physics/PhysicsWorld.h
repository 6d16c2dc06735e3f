#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/physics/Physics.h"

namespace engine {

class Runtime;
class Collider;
class Rigidbody;
class VehicleDrive;
namespace physics_detail {
class WorldImpl;
}

// The collision world of one runtime (Bullet underneath), reached with
// Runtime::current().service<PhysicsWorld>(). Gravity is -9.81 m/s² along Y.
//
// Each fixed step:
//   1. every registered collider and body takes its pose from its transform (shapes scale with
//      the object's lossy scale); pending forces and vehicle inputs are applied;
//   2. the simulation advances by the step;
//   3. dynamic bodies write their pose back to their transforms;
//   4. contact calls go out, in this order: OnTriggerStay for pairs that overlapped in the last
//      step too, then OnTriggerEnter and OnCollisionEnter for new pairs, then OnTriggerExit for
//      pairs that came apart (so that leaving one zone is not undone by another zone's stay in
//      the same step). Each call goes to every enabled component on an active object of both
//      sides, and only while both colliders are still in the world.
//
// Trigger calls: for every pair of a trigger zone and any other collider (solid or trigger, with
// a body or not) whose shapes overlap. A pair gets one enter, a stay on every later step while
// it overlaps, and one exit when it comes apart. Collision enter: for touching solid pairs of
// which one side is a dynamic Rigidbody or a CharacterController (kinematic bodies against
// static shapes or each other touch silently). Colliders on the same object, or on the same
// body, never pair.
//
// A collider that is disabled, deactivated or destroyed while inside a zone leaves the world at
// once and produces no exit call on either side (the same holds for a zone that goes away); if
// it comes back while still inside, the pair starts again with an enter.
class PhysicsWorld : public System {
 public:
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void FixedStep(float dt) override;

  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
               RaycastHit& hit, uint32_t layerMask, bool hitTriggers) const;
  std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                     float maxDistance, uint32_t layerMask, bool hitTriggers) const;
  void SyncTransforms();

  glm::vec3 gravity() const;
  void setGravity(const glm::vec3& gravity);
  uint64_t stepCount() const;    // physics steps run so far
  size_t colliderCount() const;  // colliders in the world

  // Registration, done by the components themselves.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Add(VehicleDrive& vehicle);
  void Remove(VehicleDrive& vehicle);

  physics_detail::WorldImpl& impl() { return *impl_; }

 private:
  std::unique_ptr<physics_detail::WorldImpl> impl_;
};

}  // namespace engine
