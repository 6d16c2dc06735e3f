/*
 * Ticks the joined components once per step, in joining order. The list holds raw pointers, so a
 * component has to leave before it is destroyed.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

void Animated::JoinAnimation() {
  Runtime::current().service<AnimationSystem>().Join(*this);
}

void Animated::LeaveAnimation() {
  // Unlike joining, leaving does nothing when the runtime or the system is absent.
  if (auto* runtime = Runtime::currentOrNull())
    if (auto* system = runtime->findService<AnimationSystem>()) system->Leave(*this);
}

void AnimationSystem::AnimationStep() {
  Step(Time::deltaTime());
}

void AnimationSystem::Step(float deltaTime) {
  // Members that join during the step start next frame; those that leave are skipped.
  stepping_ = true;
  const size_t count = members_.size();
  // Indexed, since a Join during a tick may reallocate the vector and invalidate iterators.
  for (size_t i = 0; i < count; ++i)
    if (Animated* member = members_[i]) member->AnimationTick(deltaTime);
  stepping_ = false;
  std::erase(members_, nullptr);
}

void AnimationSystem::Join(Animated& component) {
  if (std::find(members_.begin(), members_.end(), &component) == members_.end())
    members_.push_back(&component);
}

void AnimationSystem::Leave(Animated& component) {
  // Erasing during a step would shift later members down and make the loop miss one, so the slot
  // is only cleared then.
  auto it = std::find(members_.begin(), members_.end(), &component);
  if (it == members_.end()) return;
  if (stepping_)
    *it = nullptr;
  else
    members_.erase(it);
}

size_t AnimationSystem::count() const {
  return static_cast<size_t>(
      std::count_if(members_.begin(), members_.end(), [](Animated* m) { return m != nullptr; }));
}

}  // namespace engine
