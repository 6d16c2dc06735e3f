#pragma once
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"

namespace engine {

// A weak handle on a running tween. The setters chain; on a tween that has finished they do
// nothing.
//   Tween::ScaleTo(body, glm::vec3(1), 0.6f).SetEase(Ease::OutBounce).OnComplete([&] { ... });
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  TweenHandle& SetEase(Ease ease);
  // true: counts real time, so the time scale (a paused game) does not hold it back.
  TweenHandle& SetUpdate(bool realTime);
  // loops: how many times to play, -1 for ever (an endless tween never completes).
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Runs once, on the frame the last loop ends; never for a killed tween.
  TweenHandle& OnComplete(std::function<void()> callback);

  // Stops the tween where it is; with complete, jumps to the end and runs the completion first.
  void Kill(bool complete = false);

  bool isActive() const;
  // Seconds run so far over all loops (0 for a finished tween).
  double elapsed() const;
  float duration() const;

 private:
  std::shared_ptr<TweenState> live() const;
  std::weak_ptr<TweenState> state_;
};

}  // namespace engine
