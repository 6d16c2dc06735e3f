/*
 * Registers collider shapes with the current runtime's physics world and works out their
 * world-space bounds. Enabling adds a shape; disabling, destroying and the destructor remove it if
 * world_ is still set. The bounds are computed from the live transform on each call, so they need
 * no refresh when an object moves.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Shapes.h"

namespace engine {
namespace {
void Grow(glm::vec3& min, glm::vec3& max, const glm::vec3& point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

// Bounds of a capsule between two sphere centres.
void CapsuleBounds(const glm::vec3& centre, const glm::vec3& axis, const glm::vec2& scaled,
                   glm::vec3& min, glm::vec3& max) {
  // scaled holds the radius and half the full height, so (0.5, 1) puts the sphere centres 0.5 from
  // the middle.
  const glm::vec3 reach = axis * (scaled.y - scaled.x);
  min = glm::min(centre + reach, centre - reach) - glm::vec3(scaled.x);
  max = glm::max(centre + reach, centre - reach) + glm::vec3(scaled.x);
}
}  // namespace

Collider::~Collider() {
  if (world_) world_->Remove(*this);
}

void Collider::OnEnable() {
  Runtime::current().service<PhysicsWorld>().Add(*this);
}
void Collider::OnDisable() {
  if (world_) world_->Remove(*this);
}
void Collider::OnDestroy() {
  if (world_) world_->Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // A disabled body is passed over and the search goes on upwards, so a shape may belong to a body
  // further up.
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    for (Rigidbody* rb : o->GetComponents<Rigidbody>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

void BoxCollider::worldBounds(glm::vec3& min, glm::vec3& max) const {
  const glm::mat4 toWorld = transform().localToWorld();
  // Start inside out, so that the first corner sets both limits.
  min = glm::vec3(std::numeric_limits<float>::max());
  max = -min;
  const glm::vec3 half = size * 0.5f;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of corner pick the signs: 5 is binary 101, giving (+1, -1, +1).
    const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                         (corner & 4) ? 1.0f : -1.0f);
    Grow(min, max, glm::vec3(toWorld * glm::vec4(center + half * sign, 1.0f)));
  }
}

void SphereCollider::worldBounds(glm::vec3& min, glm::vec3& max) const {
  const glm::vec3 centre = physics_detail::WorldCentre(*this);
  const float r = physics_detail::ScaledSphereRadius(radius, transform().lossyScale());
  min = centre - glm::vec3(r);
  max = centre + glm::vec3(r);
}

void CapsuleCollider::worldBounds(glm::vec3& min, glm::vec3& max) const {
  const glm::vec2 scaled = physics_detail::ScaledCapsule(radius, height, transform().lossyScale());
  CapsuleBounds(physics_detail::WorldCentre(*this), transform().up(), scaled, min, max);
}

}  // namespace engine
