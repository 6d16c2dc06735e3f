#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/Proxies.h"

namespace engine::physics_detail {
namespace {
bool KeyLess(const Touch& x, const Touch& y) {
  return x.orderA != y.orderA ? x.orderA < y.orderA : x.orderB < y.orderB;
}
bool SameKey(const Touch& x, const Touch& y) {
  return x.orderA == y.orderA && x.orderB == y.orderB;
}
ContactEvent EventFor(ContactCall call, const Touch& t) {
  return {call, Ref<Collider>(t.a->collider), Ref<Collider>(t.b->collider), t.point, t.normalOnA};
}
}  // namespace

Touch MakeTouch(ColliderProxy* first, ColliderProxy* second, bool trigger, const glm::vec3& point,
                const glm::vec3& normalOnFirst) {
  if (first->order < second->order)
    return {first->order, second->order, first, second, trigger, point, normalOnFirst};
  return {second->order, first->order, second, first, trigger, point, -normalOnFirst};
}

std::vector<ContactEvent> ContactTracker::Update(std::vector<Touch> touches) {
  std::stable_sort(touches.begin(), touches.end(), KeyLess);
  touches.erase(std::unique(touches.begin(), touches.end(), SameKey), touches.end());

  std::vector<ContactEvent> stays, enters, exits;
  auto now = touches.begin();
  auto before = previous_.begin();
  while (now != touches.end() || before != previous_.end()) {
    if (before == previous_.end() || (now != touches.end() && KeyLess(*now, *before))) {
      enters.push_back(
          EventFor(now->trigger ? ContactCall::TriggerEnter : ContactCall::CollisionEnter, *now));
      ++now;
    } else if (now == touches.end() || KeyLess(*before, *now)) {
      if (before->trigger) exits.push_back(EventFor(ContactCall::TriggerExit, *before));
      ++before;
    } else {
      if (now->trigger) stays.push_back(EventFor(ContactCall::TriggerStay, *now));
      ++now;
      ++before;
    }
  }
  previous_ = std::move(touches);

  std::vector<ContactEvent> events = std::move(stays);
  events.insert(events.end(), enters.begin(), enters.end());
  events.insert(events.end(), exits.begin(), exits.end());
  return events;
}

void ContactTracker::Forget(const ColliderProxy* proxy) {
  std::erase_if(previous_, [&](const Touch& t) { return t.a == proxy || t.b == proxy; });
}

}  // namespace engine::physics_detail
