/*
 * Builds a controller's lists of states and transitions through chained calls and finds states by
 * name. The transition shorthands fill in an AnimatorTransition and hand it to Add, which appends
 * it, so transitions stay in the order they were added. Names are not checked here, so a
 * transition may be added before the states it mentions.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

AnimatorController& AnimatorController::State(std::string name,
                                              std::shared_ptr<const AnimationClip> motion,
                                              float speed) {
  states_.push_back(AnimatorState{std::move(name), std::move(motion), speed});
  return *this;
}

AnimatorController& AnimatorController::Transition(std::string from, std::string to,
                                                   std::string trigger) {
  return Add(AnimatorTransition{std::move(from), std::move(to), std::move(trigger)});
}

AnimatorController& AnimatorController::FromAnyState(std::string to, std::string trigger) {
  return Add(AnimatorTransition{"", std::move(to), std::move(trigger)});
}

AnimatorController& AnimatorController::AfterMotion(std::string from, std::string to) {
  return Add(AnimatorTransition{std::move(from), std::move(to), "", 1.0f});
}

AnimatorController& AnimatorController::Add(AnimatorTransition transition) {
  transitions_.push_back(std::move(transition));
  return *this;
}

// When two states share a name, the first one added is found. The pointer goes into states_, so a
// later State call can leave it dangling.
const AnimatorState* AnimatorController::Find(const std::string& name) const {
  for (const AnimatorState& state : states_)
    if (state.name == name) return &state;
  return nullptr;
}

const std::string& AnimatorController::defaultState() const {
  // Static, so the returned reference stays valid when there are no states.
  static const std::string none;
  return states_.empty() ? none : states_.front().name;
}

}  // namespace engine
