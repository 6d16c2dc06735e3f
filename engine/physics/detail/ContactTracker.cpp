/*
 * Turns the touches gathered in one step into contact events by comparing them with the touches of
 * the step before. Begin hands out an emptied buffer, the caller fills it, and Finish sorts it,
 * drops repeated pairs and walks the old and new lists side by side. The walk relies on both lists
 * being in (orderA, orderB) order with one entry per pair.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/Proxies.h"

namespace engine::physics_detail {
namespace {
bool KeyLess(const Touch& x, const Touch& y) {
  return x.orderA != y.orderA ? x.orderA < y.orderA : x.orderB < y.orderB;
}
ContactEvent EventFor(ContactCall call, const Touch& t) {
  return {call, Ref<Collider>(t.a->collider), Ref<Collider>(t.b->collider), t.point, t.normalOnA};
}
}  // namespace

Touch MakeTouch(ColliderProxy* first, ColliderProxy* second, bool trigger, const glm::vec3& point,
                const glm::vec3& normalOnFirst) {
  if (first->order < second->order)
    return {first->order, second->order, first, second, trigger, point, normalOnFirst};
  // Swapping the sides also flips the normal, so it still points from b towards a: orders 7 and 3
  // with normal +Y become a = 3, b = 7 and normal -Y.
  return {second->order, first->order, second, first, trigger, point, -normalOnFirst};
}

std::vector<Touch>& ContactTracker::Begin() {
  current_.clear();
  return current_;
}

const std::vector<ContactEvent>& ContactTracker::Finish() {
  // Sort small keys rather than whole touches; the gathering order breaks ties, so the first
  // touch of a pair is the one kept.
  keys_.clear();
  for (uint32_t i = 0; i < current_.size(); ++i)
    keys_.push_back({current_[i].orderA, current_[i].orderB, i});
  std::sort(keys_.begin(), keys_.end());
  sorted_.clear();
  for (size_t i = 0; i < keys_.size(); ++i) {
    const Key& k = keys_[i];
    if (i == 0 || k.a != keys_[i - 1].a || k.b != keys_[i - 1].b)
      sorted_.push_back(current_[k.index]);
  }

  events_.clear();  // the stays go here directly
  enters_.clear();
  exits_.clear();
  auto now = sorted_.begin();
  auto before = previous_.begin();
  // With previous {1-2, 1-3} and now {1-3, 2-4}, pair 1-2 ends, 1-3 stays and 2-4 enters.
  while (now != sorted_.end() || before != previous_.end()) {
    if (before == previous_.end() || (now != sorted_.end() && KeyLess(*now, *before))) {
      enters_.push_back(
          EventFor(now->trigger ? ContactCall::TriggerEnter : ContactCall::CollisionEnter, *now));
      ++now;
    } else if (now == sorted_.end() || KeyLess(*before, *now)) {
      // The touch is the last step's, so an exit carries that step's point and normal; solid pairs
      // end silently.
      if (before->trigger) exits_.push_back(EventFor(ContactCall::TriggerExit, *before));
      ++before;
    } else {
      if (now->trigger) events_.push_back(EventFor(ContactCall::TriggerStay, *now));
      ++now;
      ++before;
    }
  }
  std::swap(previous_, sorted_);
  events_.insert(events_.end(), enters_.begin(), enters_.end());
  events_.insert(events_.end(), exits_.begin(), exits_.end());
  return events_;
}

void ContactTracker::Forget(const ColliderProxy* proxy) {
  // Erasing keeps the remaining touches in order, which the next Finish needs.
  std::erase_if(previous_, [&](const Touch& t) { return t.a == proxy || t.b == proxy; });
}

}  // namespace engine::physics_detail
