#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/Proxies.h"

namespace engine {
class PhysicsWorld;
class Rigidbody;
class VehicleDrive;
}  // namespace engine

namespace engine::physics_detail {

// The Bullet side of a PhysicsWorld: the records of what is registered and the step pipeline.
// Its parts live in several files: registration and attachment (WorldImpl.cpp), syncing poses
// (Sync.cpp), contacts (Contacts.cpp), queries (Queries.cpp), the character's sweeps
// (CharacterMotor.cpp) and vehicles (Vehicles.cpp).
class WorldImpl {
 public:
  explicit WorldImpl(PhysicsWorld& owner);
  ~WorldImpl();

  void Step(float dt);
  void SyncTransforms();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Add(VehicleDrive& drive);
  void Remove(VehicleDrive& drive);

  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
               RaycastHit& hit, uint32_t layerMask, bool hitTriggers) const;
  std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                     float maxDistance, uint32_t layerMask, bool hitTriggers) const;
  CollisionFlags MoveCharacter(CharacterController& controller, const glm::vec3& motion,
                               bool& grounded);

  // The collider a Bullet object (and, for a body, the part index) stands for.
  ColliderProxy* Resolve(const btCollisionObject* object, int part) const;
  btDiscreteDynamicsWorld& dynamics() { return *world_; }
  const btDiscreteDynamicsWorld& dynamics() const { return *world_; }
  void setGravity(const glm::vec3& gravity);
  uint64_t stepCount() const { return steps_; }
  size_t colliderCount() const { return colliders_.size(); }

 private:
  // Attachment (WorldImpl.cpp).
  BodyProxy* BodyFor(const Collider& collider) const;
  void Attach(ColliderProxy& proxy);
  void Detach(ColliderProxy& proxy);
  void Reattach(ColliderProxy& proxy) {
    Detach(proxy);
    Attach(proxy);
  }
  void MakeStandalone(ColliderProxy& proxy);
  void DropStandalone(ColliderProxy& proxy);
  void RebuildBody(BodyProxy& body);
  void ApplyTuning(BodyProxy& body);
  void ReattachUnder(const GameObject& root);

  // Syncing (Sync.cpp).
  void SyncAttachments();
  void SyncStandalone(ColliderProxy& proxy);
  void SyncBody(BodyProxy& body, bool applyInputs);
  bool BodyPartsChanged(const BodyProxy& body) const;
  std::vector<BodyPart> PartsFor(const BodyProxy& body) const;
  void WriteBackBodies();

  // Contacts (Contacts.cpp).
  void GatherTouches(std::vector<Touch>& touches) const;
  void Deliver(const std::vector<ContactEvent>& events);

  // Vehicles (Vehicles.cpp).
  void SyncVehicles(float dt);
  void AfterStepVehicles();
  void BuildRig(VehicleProxy& rig, BodyProxy& chassis);
  void DropRig(VehicleProxy& rig);

  PhysicsWorld& owner_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::vector<std::unique_ptr<ColliderProxy>> colliders_;
  std::vector<std::unique_ptr<BodyProxy>> bodies_;
  std::vector<std::unique_ptr<VehicleProxy>> vehicles_;
  uint64_t nextOrder_ = 1;
  uint64_t steps_ = 0;
  ContactTracker contacts_;
};

// The parent chain of an object, folded into one number, to notice reparenting.
size_t ChainSignature(const GameObject& object);
// `object` is `root` or lies below it.
bool IsWithin(const GameObject& object, const GameObject& root);

}  // namespace engine::physics_detail
