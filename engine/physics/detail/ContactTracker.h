#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace engine::physics_detail {

struct ColliderProxy;

// Two colliders touching in this step. `a` is the one with the lower registration order.
struct Touch {
  uint64_t orderA = 0;
  uint64_t orderB = 0;
  ColliderProxy* a = nullptr;
  ColliderProxy* b = nullptr;
  bool trigger = false;  // at least one side is a zone
  glm::vec3 point{0.0f};
  glm::vec3 normalOnA{0.0f};  // pointing from b towards a
};

enum class ContactCall { TriggerStay, TriggerEnter, CollisionEnter, TriggerExit };

struct ContactEvent {
  ContactCall call;
  Ref<Collider> a;
  Ref<Collider> b;
  glm::vec3 point{0.0f};
  glm::vec3 normalOnA{0.0f};
};

// Remembers which pairs touched in the last step and turns this step's touches into calls:
// stays first, then enters, then exits, each in pair order.
class ContactTracker {
 public:
  // `touches` may hold a pair more than once; the first of them counts.
  std::vector<ContactEvent> Update(std::vector<Touch> touches);
  // The collider left the world: its pairs end without exit calls.
  void Forget(const ColliderProxy* proxy);
  size_t pairCount() const { return previous_.size(); }

 private:
  std::vector<Touch> previous_;  // sorted by (orderA, orderB)
};

// Orders a pair so that the lower registration order comes first.
Touch MakeTouch(ColliderProxy* first, ColliderProxy* second, bool trigger, const glm::vec3& point,
                const glm::vec3& normalOnFirst);

}  // namespace engine::physics_detail
