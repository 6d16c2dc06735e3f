/*
 * Turns a collider's own sizes and its object's lossy scale into a Bullet collision shape, in two
 * stages. SpecFor reduces the collider to a ShapeSpec, plain numbers that can be compared to see
 * whether a size changed, and BuildShape makes the Bullet shape from those numbers alone. Position
 * stays out of the spec: WorldCentre works it out separately, so moving a collider needs no new
 * shape.
 */
#include "engine/physics/detail/Shapes.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/detail/Convert.h"

namespace engine::physics_detail {
namespace {
// Bullet cannot make a shape of zero size; degenerate scales keep a sliver of one.
constexpr float kMinSize = 1e-4f;
// Bullet's usual collision margin, shrunk for thin boxes so that they keep their size.
constexpr float kBoxMargin = 0.04f;

float MaxComponent(const glm::vec3& v) {
  return std::max({v.x, v.y, v.z});
}
}  // namespace

// Radius 0.5 and height 2 under scale (1, 2, 3) give radius 1.5 and half height 2. With height 1
// the half height would be 1, so it is raised to 1.5.
glm::vec2 ScaledCapsule(float radius, float height, const glm::vec3& lossyScale) {
  const glm::vec3 s = glm::abs(lossyScale);
  const float r = std::max(kMinSize, std::abs(radius) * std::max(s.x, s.z));
  const float half = std::max(r, std::abs(height) * s.y * 0.5f);
  return {r, half};
}

float ScaledSphereRadius(float radius, const glm::vec3& lossyScale) {
  return std::max(kMinSize, std::abs(radius) * MaxComponent(glm::abs(lossyScale)));
}

ShapeSpec SpecFor(const Collider& collider, bool isCharacter) {
  const glm::vec3 scale = collider.transform().lossyScale();
  ShapeSpec spec;
  spec.type = collider.shape();
  // The cast below is unchecked, so isCharacter may be true only for a real CharacterController.
  if (isCharacter) {
    const auto& cc = static_cast<const CharacterController&>(collider);
    spec.dims = glm::vec3(ScaledCapsule(cc.radius, cc.height, scale), 0.0f);
    return spec;
  }
  switch (spec.type) {
    case Collider::Shape::Box:
      spec.dims = glm::max(glm::abs(static_cast<const BoxCollider&>(collider).size * scale) * 0.5f,
                           glm::vec3(kMinSize));
      break;
    case Collider::Shape::Sphere:
      spec.dims = {ScaledSphereRadius(static_cast<const SphereCollider&>(collider).radius, scale),
                   0.0f, 0.0f};
      break;
    case Collider::Shape::Capsule: {
      const auto& capsule = static_cast<const CapsuleCollider&>(collider);
      spec.dims = glm::vec3(ScaledCapsule(capsule.radius, capsule.height, scale), 0.0f);
      break;
    }
  }
  return spec;
}

std::unique_ptr<btCollisionShape> BuildShape(const ShapeSpec& spec) {
  switch (spec.type) {
    case Collider::Shape::Box: {
      auto box = std::make_unique<btBoxShape>(ToBt(spec.dims));
      const float smallest = std::min({spec.dims.x, spec.dims.y, spec.dims.z});
      box->setMargin(std::min(kBoxMargin, smallest * 0.5f));
      return box;
    }
    case Collider::Shape::Sphere:
      return std::make_unique<btSphereShape>(spec.dims.x);
    case Collider::Shape::Capsule:
      // Bullet wants the distance between the cap centres: radius 0.5 and half height 2 give 3,
      // and equal values give 0, which leaves a sphere.
      return std::make_unique<btCapsuleShape>(spec.dims.x, 2.0f * (spec.dims.y - spec.dims.x));
  }
  return nullptr;
}

glm::vec3 WorldCentre(const Collider& collider) {
  const Transform& t = collider.transform();
  return t.position() + t.rotation() * (collider.center * t.lossyScale());
}

}  // namespace engine::physics_detail
