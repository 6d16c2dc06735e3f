#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
class CharacterController;
namespace physics_detail {
struct ColliderProxy;
class WorldImpl;
}  // namespace physics_detail

// A shape on an object, following its transform. Solid, or a trigger zone (isTrigger). Disabling
// the component takes the shape out of the world.
class Collider : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule };
  virtual Shape shape() const = 0;

  bool isTrigger = false;
  glm::vec3 center{0.0f};  // local offset of the shape

  // World-space axis-aligned bounds of the shape, for navigation and broad checks.
  virtual void worldBounds(glm::vec3& min, glm::vec3& max) const = 0;
  // The nearest enabled Rigidbody on this object or an ancestor: the body this shape moves with.
  Rigidbody* attachedRigidbody() const;

  ~Collider() override;

 protected:
  // Enabling puts the shape in the current runtime's PhysicsWorld; disabling, deactivating or
  // destroying takes it out at once, without trigger exit calls (see PhysicsWorld.h).
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class CharacterController;
  friend class physics_detail::WorldImpl;
  PhysicsWorld* world_ = nullptr;                   // set while registered
  physics_detail::ColliderProxy* proxy_ = nullptr;  // the world's record of this shape
};

class BoxCollider : public Collider {
  ENGINE_COMPONENT(BoxCollider)
 public:
  glm::vec3 size{1.0f};
  Shape shape() const override { return Shape::Box; }
  void worldBounds(glm::vec3& min, glm::vec3& max) const override;
};

class SphereCollider : public Collider {
  ENGINE_COMPONENT(SphereCollider)
 public:
  float radius = 0.5f;
  Shape shape() const override { return Shape::Sphere; }
  void worldBounds(glm::vec3& min, glm::vec3& max) const override;
};

class CapsuleCollider : public Collider {
  ENGINE_COMPONENT(CapsuleCollider)
 public:
  float radius = 0.5f;
  float height = 2.0f;  // end to end, along the local Y axis
  Shape shape() const override { return Shape::Capsule; }
  void worldBounds(glm::vec3& min, glm::vec3& max) const override;
};

// What a solid contact reports.
struct Collision {
  Collider* collider = nullptr;  // the other object's collider
  GameObject* gameObject = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
};

}  // namespace engine
