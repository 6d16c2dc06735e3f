/*
 * Ties a body component to its Bullet counterpart. Velocities go straight to Bullet when a dynamic
 * proxy exists and otherwise live in the component, while forces and move targets wait for the
 * next step. The kinematic state recorded in the proxy decides this, not the public isKinematic
 * field.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/Proxies.h"

namespace engine {
using physics_detail::ToBt;
using physics_detail::ToGlm;

Rigidbody::~Rigidbody() {
  if (world_) world_->Remove(*this);
}

void Rigidbody::OnEnable() {
  Runtime::current().service<PhysicsWorld>().Add(*this);
}
void Rigidbody::OnDisable() {
  if (world_) world_->Remove(*this);
}
void Rigidbody::OnDestroy() {
  if (world_) world_->Remove(*this);
}

glm::vec3 Rigidbody::velocity() const {
  if (proxy_ && !proxy_->build.kinematic) return ToGlm(proxy_->body->getLinearVelocity());
  return velocity_;
}

void Rigidbody::setVelocity(const glm::vec3& velocity) {
  velocity_ = velocity;
  if (!proxy_ || proxy_->build.kinematic) return;
  proxy_->body->setLinearVelocity(ToBt(velocity));
  // Bullet does not integrate a sleeping body, so it has to be woken for the new velocity to act.
  proxy_->body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  if (proxy_ && !proxy_->build.kinematic) return ToGlm(proxy_->body->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const glm::vec3& velocity) {
  angularVelocity_ = velocity;
  if (!proxy_ || proxy_->build.kinematic) return;
  proxy_->body->setAngularVelocity(ToBt(velocity));
  proxy_->body->activate(true);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      pendingForce_ += force;
      break;
    case ForceMode::Acceleration:
      // Mass is read now, not at the step: 3 m/s² on 2 kg adds 6 N.
      pendingForce_ += force * mass;
      break;
    case ForceMode::Impulse:
      pendingImpulse_ += force;
      break;
    case ForceMode::VelocityChange:
      pendingImpulse_ += force * mass;
      break;
  }
}

void Rigidbody::MovePosition(const glm::vec3& position) {
  // Replaces any earlier request, so the last call before the step wins, whereas AddForce adds up.
  movePosition_ = position;
}
void Rigidbody::MoveRotation(const glm::quat& rotation) {
  moveRotation_ = rotation;
}

bool Rigidbody::IsSleeping() const {
  // A kinematic body, or one without a proxy, counts as awake.
  return proxy_ && !proxy_->build.kinematic && !proxy_->body->isActive();
}

void Rigidbody::WakeUp() {
  if (proxy_) proxy_->body->activate(true);
}

}  // namespace engine
