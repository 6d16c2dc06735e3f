#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> motion;  // may be empty: the state holds still
  float speed = 1.0f;
};

// A way from one state to another. It is taken when its trigger is set (if it has one) and the
// state has run to exitTime (if it has one: normalized, 1 = the end of the motion's first play).
// from "" is any state.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::string trigger;
  float exitTime = -1.0f;
  bool canTransitionToSelf = false;
};

// The states and transitions of an animator, built by content:
//   auto mama = std::make_shared<AnimatorController>();
//   mama->State("Sleeping", sleepClip).State("WakingUp", wakeClip)
//       .Transition("Sleeping", "WakingUp", "WakingUp").AfterMotion("WakingUp", "Idle");
// The first state added is the default one.
class AnimatorController {
 public:
  AnimatorController& State(std::string name, std::shared_ptr<const AnimationClip> motion = nullptr,
                            float speed = 1.0f);
  AnimatorController& Transition(std::string from, std::string to, std::string trigger);
  AnimatorController& FromAnyState(std::string to, std::string trigger);
  // Leaves from when its motion has played once.
  AnimatorController& AfterMotion(std::string from, std::string to);
  AnimatorController& Add(AnimatorTransition transition);

  const AnimatorState* Find(const std::string& name) const;
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  const std::string& defaultState() const;

 private:
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
};

}  // namespace engine
