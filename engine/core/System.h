#pragma once

namespace engine {

class Scene;
class GameObject;
class Runtime;

// A runtime service that takes part in the frame. Hooks run in registration order.
class System {
 public:
  virtual ~System() = default;
  virtual void OnInput() {}                      // after input is gathered, before physics
  virtual void FixedStep(float /*dt*/) {}        // once per fixed physics step
  virtual void AfterFixedSteps() {}              // once per frame, after the physics steps
  virtual void AnimationStep() {}                // after routines: tweens, animators, particles
  virtual void InterfaceStep() {}                // after every OnGUI: widget layout and hit tests
  virtual void Render() {}                       // draws the frame (window only)
  virtual void EndOfFrame() {}                   // after deferred destroys
  virtual void OnSceneLive(Scene& /*scene*/) {}  // a newly loaded scene has become current
};

}  // namespace engine
