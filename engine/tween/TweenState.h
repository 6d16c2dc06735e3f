#pragma once
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
  Restart,  // every loop plays from the start value again
  Yoyo,     // every other loop plays backwards
};

// What a tween animates. Begin reads the start value when the tween first runs (so a tween made
// right after another one on the same property starts where that one left it); Apply then sets
// the property for an eased progress (0 = start, 1 = end; Back and Elastic curves overshoot).
class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  virtual void Begin() = 0;
  virtual void Apply(float eased) = 0;
};

// One tween as the system steps it; handles watch it weakly.
struct TweenState {
  std::unique_ptr<TweenDriver> driver;
  Ref<GameObject> target;  // the tween dies with it
  bool hasTarget = false;
  float duration = 0.0f;
  Ease ease = kDefaultEase;
  bool realTime = false;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  std::function<void()> onComplete;

  double elapsed = 0.0;  // seconds run, over all loops
  bool begun = false;
  bool finished = false;  // completed, killed or orphaned: the system drops it
};

}  // namespace engine
