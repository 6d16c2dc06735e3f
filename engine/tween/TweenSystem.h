#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenState.h"

namespace engine {

class Runtime;
class GameObject;

// Steps every tween once per frame, in the animation step: game-time tweens by Time::deltaTime(),
// real-time ones by Time::unscaledDeltaTime(). A tween runs on while its target is inactive and
// is dropped, without its completion, once the target has been destroyed. Tweens made during the
// step (in a completion) first run in the next frame.
class TweenSystem : public System {
 public:
  explicit TweenSystem(Runtime& runtime);

  // target: the object whose destruction ends the tween (nullptr: none).
  TweenHandle Add(std::unique_ptr<TweenDriver> driver, GameObject* target, float duration);

  void AnimationStep() override;
  void Step(float gameDelta, float realDelta);

  // Kills every tween on that object; returns how many.
  int KillAll(GameObject& target, bool complete = false);
  size_t activeCount() const;

  // Advances one tween by its own clock's delta; public for the handle's Kill(true).
  static void Advance(TweenState& tween, double delta);
  static void Finish(TweenState& tween);

 private:
  std::vector<std::shared_ptr<TweenState>> running_;
  std::vector<std::shared_ptr<TweenState>> incoming_;
};

}  // namespace engine
