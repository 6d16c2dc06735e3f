/*
 * Gives a character capsule upright world bounds and moves it through WorldImpl::MoveCharacter,
 * which sweeps the capsule and shifts the transform, while Move keeps the resulting flags,
 * grounded state and velocity.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Shapes.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

void CharacterController::worldBounds(glm::vec3& min, glm::vec3& max) const {
  // Always upright, whatever the object's rotation.
  const glm::vec2 scaled = physics_detail::ScaledCapsule(radius, height, transform().lossyScale());
  const glm::vec3 centre = physics_detail::WorldCentre(*this);
  const glm::vec3 reach(0.0f, scaled.y, 0.0f);
  min = centre - glm::vec3(scaled.x, 0.0f, scaled.x) - reach;
  max = centre + glm::vec3(scaled.x, 0.0f, scaled.x) + reach;
}

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
  if (!world_ || !isActiveAndEnabled()) {
    flags_ = CollisionFlags::None;
    velocity_ = glm::vec3(0.0f);
    return flags_;
  }
  const glm::vec3 before = transform().position();
  // MoveCharacter reads isGrounded() from the previous Move to decide on stepping up, so the new
  // value is stored only afterwards.
  bool grounded = false;
  flags_ = world_->impl().MoveCharacter(*this, motion, grounded);
  grounded_ = grounded;
  const float dt = Time::deltaTime();
  // Measured from the distance really covered, so a wall lowers it: 0.1 m in 0.02 s gives 5 m/s.
  velocity_ = dt > 0.0f ? (transform().position() - before) / dt : glm::vec3(0.0f);
  return flags_;
}

}  // namespace engine
