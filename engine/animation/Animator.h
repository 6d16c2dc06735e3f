#pragma once
#include <memory>
#include <set>
#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipBinding.h"

namespace engine {

// Plays a controller's states on its object. A trigger stays set until a transition that needs
// it is taken (which clears it) or it is reset; at most one transition is taken per frame. The
// controller's default state starts on the first step. Steps in game time while enabled; a
// disabled animator holds its pose (and its triggers).
class Animator : public Animated {
  ENGINE_COMPONENT(Animator)
 public:
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1.0f;

  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  bool GetTrigger(const std::string& name) const { return triggers_.count(name) > 0; }

  // Switches to the state now; throws std::invalid_argument for a state the controller lacks.
  void Play(const std::string& state);
  const std::string& currentState() const { return state_; }
  bool IsInState(const std::string& state) const { return state_ == state; }
  // Time in the state over its motion's length; goes past 1 as a looping motion repeats.
  float normalizedTime() const;

  void AnimationTick(float deltaTime) override;

 protected:
  void OnEnable() override { JoinAnimation(); }
  void OnDisable() override { LeaveAnimation(); }

 private:
  void Enter(const AnimatorState& state);
  bool TakeTransition();

  std::set<std::string> triggers_;
  std::string state_;
  const AnimatorState* current_ = nullptr;
  std::shared_ptr<const AnimatorController> entered_;  // the controller current_ belongs to
  float time_ = 0.0f;
  ClipBinding binding_;
};

}  // namespace engine
