/*
 * Runs a state machine over the controller's states, with one motion bound at a time. Each tick
 * advances the state's clock, tries the transitions, and samples the motion only if none was
 * taken. Play and transitions both go through Enter, which rewinds the clock and applies the first
 * pose.
 */
#include "engine/animation/Animator.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace engine {

void Animator::Play(const std::string& state) {
  const AnimatorState* found = controller ? controller->Find(state) : nullptr;
  if (!found)
    throw std::invalid_argument("animator on " + gameObject().name + " has no state \"" + state +
                                "\"");
  Enter(*found);
}

float Animator::normalizedTime() const {
  if (!current_ || !current_->motion) return 0.0f;
  const float length = current_->motion->length;
  // Not wrapped: a looping motion reads 2.5 halfway through its third pass, so an exit time above
  // 1 waits for several passes.
  return length > 0.0f ? time_ / length : 1.0f;
}

void Animator::AnimationTick(float deltaTime) {
  if (!controller) return;
  if (entered_ != controller) {
    // First step, or content swapped the controller: start again from its default state.
    const AnimatorState* start = controller->Find(controller->defaultState());
    if (!start) return;
    Enter(*start);
  }
  time_ += deltaTime * speed * current_->speed;
  if (TakeTransition()) return;
  if (current_->motion) binding_.Apply(current_->motion->NormalizedAt(time_));
}

bool Animator::TakeTransition() {
  // List order is priority: the first transition whose conditions all hold wins. An empty source
  // matches whatever state is current.
  for (const AnimatorTransition& t : controller->transitions()) {
    const bool fromHere =
        t.from.empty() ? (t.to != state_ || t.canTransitionToSelf) : t.from == state_;
    if (!fromHere) continue;
    if (!t.trigger.empty() && !GetTrigger(t.trigger)) continue;
    if (t.exitTime >= 0.0f && normalizedTime() < t.exitTime) continue;
    if (t.trigger.empty() && t.exitTime < 0.0f) continue;  // no condition: never taken
    const AnimatorState* next = controller->Find(t.to);
    if (!next)
      throw std::runtime_error("animator on " + gameObject().name + ": a transition leads to \"" +
                               t.to + "\", which is not a state");
    // Consumed only by the transition taken; a trigger still waiting for its exit time stays set.
    if (!t.trigger.empty()) ResetTrigger(t.trigger);
    Enter(*next);
    return true;
  }
  return false;
}

void Animator::Enter(const AnimatorState& state) {
  // Recorded here so that a Play before the first tick is not overridden by the default state.
  entered_ = controller;
  current_ = &state;
  state_ = state.name;
  time_ = 0.0f;
  binding_.Bind(gameObject(), state.motion);
  binding_.Apply(0.0f);
}

}  // namespace engine
