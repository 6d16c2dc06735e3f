#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/System.h"

namespace engine {

class Runtime;

// A component that the animation step moves on by the frame's game time.
class Animated : public Component {
 public:
  virtual void AnimationTick(float deltaTime) = 0;

 protected:
  void JoinAnimation();   // from OnEnable
  void LeaveAnimation();  // from OnDisable
};

// Steps animators, clip animations and particle systems once a frame, after routines, by
// Time::deltaTime() (so they stop with a zero time scale). Components join while enabled.
class AnimationSystem : public System {
 public:
  explicit AnimationSystem(Runtime&) {}
  void AnimationStep() override;
  void Step(float deltaTime);

  void Join(Animated& component);
  void Leave(Animated& component);
  size_t count() const;

 private:
  std::vector<Animated*> members_;  // nullptr: left during a step, swept after it
  bool stepping_ = false;
};

}  // namespace engine
