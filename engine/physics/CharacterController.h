#pragma once
#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

// Which sides of the capsule met something during the last Move.
enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
inline bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
  return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) != 0;
}

// An upright capsule that moves only when told to (Move), sliding along what it meets, climbing
// steps up to stepOffset and slopes up to slopeLimit. Its shape is a solid collider in the world:
// trigger zones see it, rigid bodies bounce off it, and it reports collision enter for what it
// touches (what Move ran into, and whatever pushes into it). isTrigger is ignored.
class CharacterController : public Collider {
  ENGINE_COMPONENT(CharacterController)
 public:
  float radius = 0.5f;
  float height = 2.0f;       // end to end
  float stepOffset = 0.3f;   // tallest ledge it walks onto
  float slopeLimit = 45.0f;  // steepest walkable ground, in degrees
  float skinWidth = 0.02f;   // gap kept to surfaces so that the next move starts free

  Shape shape() const override { return Shape::Capsule; }
  void worldBounds(glm::vec3& min, glm::vec3& max) const override;

  // Moves by `motion` (world metres) at once, stopping at solid colliders. A disabled controller,
  // or one on an inactive object, does not move and reports None.
  CollisionFlags Move(const glm::vec3& motion);

  // Standing on walkable ground at the end of the last Move.
  bool isGrounded() const { return grounded_; }
  CollisionFlags collisionFlags() const { return flags_; }
  // Distance covered by the last Move over the frame time it ran in.
  glm::vec3 velocity() const { return velocity_; }

 private:
  bool grounded_ = false;
  CollisionFlags flags_ = CollisionFlags::None;
  glm::vec3 velocity_{0.0f};
};

}  // namespace engine
