#pragma once
#include <compare>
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
// stays first, then enters, then exits, each in pair order. Its buffers live on from step to
// step, so that a step allocates nothing once the world has settled.
class ContactTracker {
 public:
  // This step's touches, empty, to be filled; a pair may come more than once (the first counts).
  std::vector<Touch>& Begin();
  // The calls due for what was filled in since Begin.
  const std::vector<ContactEvent>& Finish();
  // The collider left the world: its pairs end without exit calls.
  void Forget(const ColliderProxy* proxy);
  size_t pairCount() const { return previous_.size(); }

 private:
  std::vector<Touch> previous_;  // sorted by (orderA, orderB)
  std::vector<Touch> current_;   // as gathered
  std::vector<Touch> sorted_;    // this step's, sorted, one per pair
  struct Key {
    uint64_t a, b;   // the pair's registration orders
    uint32_t index;  // place in current_
    auto operator<=>(const Key&) const = default;
  };
  std::vector<Key> keys_;
  std::vector<ContactEvent> events_, enters_, exits_;
};

// Orders a pair so that the lower registration order comes first.
Touch MakeTouch(ColliderProxy* first, ColliderProxy* second, bool trigger, const glm::vec3& point,
                const glm::vec3& normalOnFirst);

}  // namespace engine::physics_detail
