#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/physics/Collider.h"

class btCollisionShape;

namespace engine::physics_detail {

// The size a collider has in the world: its own sizes times its object's lossy scale.
// Box: half extents. Sphere: (radius, 0, 0). Capsule: (radius, half of the end-to-end height, 0).
struct ShapeSpec {
  Collider::Shape type = Collider::Shape::Box;
  glm::vec3 dims{0.0f};
  bool operator==(const ShapeSpec&) const = default;
};

ShapeSpec SpecFor(const Collider& collider, bool isCharacter);
std::unique_ptr<btCollisionShape> BuildShape(const ShapeSpec& spec);

// A capsule's radius and half height once scaled; the half height is never below the radius.
glm::vec2 ScaledCapsule(float radius, float height, const glm::vec3& lossyScale);
float ScaledSphereRadius(float radius, const glm::vec3& lossyScale);

// World position of a collider's centre (its object's pose with the scaled centre offset).
glm::vec3 WorldCentre(const Collider& collider);

}  // namespace engine::physics_detail
