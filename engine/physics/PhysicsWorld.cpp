/*
 * Public face of the collision world: its methods pass through to a WorldImpl that this object
 * owns, which keeps Bullet types out of the header. Components enter and leave through Add and
 * Remove, and FixedStep advances the simulation. Between steps, SyncTransforms brings the world up
 * to date for ray queries.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

// The implementation gets a reference to this object before impl_ is set, so its constructor must
// not call back through impl().
PhysicsWorld::PhysicsWorld(Runtime&) : impl_(std::make_unique<physics_detail::WorldImpl>(*this)) {}
// Defined here, where WorldImpl is complete, because unique_ptr needs the full type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float dt) {
  impl_->Step(dt);
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, uint32_t layerMask, bool hitTriggers) const {
  return impl_->Raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin,
                                                 const glm::vec3& direction, float maxDistance,
                                                 uint32_t layerMask, bool hitTriggers) const {
  return impl_->RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
}

void PhysicsWorld::SyncTransforms() {
  impl_->SyncTransforms();
}

glm::vec3 PhysicsWorld::gravity() const {
  return physics_detail::ToGlm(impl_->dynamics().getGravity());
}
void PhysicsWorld::setGravity(const glm::vec3& gravity) {
  impl_->setGravity(gravity);
}
uint64_t PhysicsWorld::stepCount() const {
  return impl_->stepCount();
}
size_t PhysicsWorld::colliderCount() const {
  return impl_->colliderCount();
}

void PhysicsWorld::Add(Collider& collider) {
  impl_->Add(collider);
}
void PhysicsWorld::Remove(Collider& collider) {
  impl_->Remove(collider);
}
void PhysicsWorld::Add(Rigidbody& body) {
  impl_->Add(body);
}
void PhysicsWorld::Remove(Rigidbody& body) {
  impl_->Remove(body);
}
void PhysicsWorld::Add(VehicleDrive& vehicle) {
  impl_->Add(vehicle);
}
void PhysicsWorld::Remove(VehicleDrive& vehicle) {
  impl_->Remove(vehicle);
}

}  // namespace engine
