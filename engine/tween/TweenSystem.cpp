/*
 * Keeps tweens in two lists: Add puts them in incoming_, and Step moves those into running_,
 * advances each by its game or real delta and then erases the finished ones. Advance turns the
 * elapsed time into a loop number and a position within that loop, eases the position and passes
 * it to the driver. Ending a tween only sets its finished flag, so it stays listed until a Step
 * erases it.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A position this close to a whole number of loops counts as on it, so a 1 s tween finishes on
// the frame whose float deltas add up to 1 s give or take their rounding.
constexpr double kLoopSlack = 1e-6;

// Odd loops of a Yoyo tween turn the time round before easing: at t = 0.25 the curve is read at
// 0.75.
float EasedAt(const TweenState& tween, long long loop, double t) {
  const bool backwards = tween.loopType == LoopType::Yoyo && loop % 2 == 1;
  return Evaluate(tween.ease, static_cast<float>(backwards ? 1.0 - t : t));
}

void Complete(TweenState& tween) {
  // The flag is set and the callback moved out first, so a completion that kills its own tween
  // finds it finished and cannot run twice.
  tween.finished = true;
  if (tween.onComplete) {
    auto callback = std::move(tween.onComplete);
    tween.onComplete = nullptr;
    callback();
  }
}

// False when the target has gone: the tween ends without its completion.
bool Prepare(TweenState& tween) {
  if (tween.hasTarget && !tween.target) {
    tween.finished = true;
    return false;
  }
  if (!tween.begun) {
    tween.begun = true;
    tween.driver->Begin();
  }
  return true;
}

}  // namespace

TweenSystem::TweenSystem(Runtime&) {}

TweenHandle TweenSystem::Add(std::unique_ptr<TweenDriver> driver, GameObject* target,
                             float duration) {
  auto tween = std::make_shared<TweenState>();
  tween->driver = std::move(driver);
  tween->target = Ref<GameObject>(target);
  tween->hasTarget = target != nullptr;
  tween->duration = duration;
  incoming_.push_back(tween);
  return TweenHandle(tween);
}

void TweenSystem::AnimationStep() {
  Step(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenSystem::Step(float gameDelta, float realDelta) {
  if (!incoming_.empty()) {
    running_.insert(running_.end(), std::make_move_iterator(incoming_.begin()),
                    std::make_move_iterator(incoming_.end()));
    incoming_.clear();
  }
  // Completions may add tweens (to incoming_) or kill some (a flag): running_ stays put.
  const size_t count = running_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenState& tween = *running_[i];
    Advance(tween, tween.realTime ? realDelta : gameDelta);
  }
  std::erase_if(running_, [](const std::shared_ptr<TweenState>& t) { return t->finished; });
}

void TweenSystem::Advance(TweenState& tween, double delta) {
  if (tween.finished || !Prepare(tween)) return;
  if (tween.duration <= 0.0f) {
    Complete(tween);  // at its start value
    return;
  }
  tween.elapsed += delta;
  double loops = tween.elapsed / tween.duration;
  const double nearest = std::round(loops);
  if (std::abs(loops - nearest) < kLoopSlack) loops = nearest;
  if (tween.loops >= 0 && loops >= tween.loops) {
    // The end value is that of the last loop at t = 1, so a two-loop Yoyo ends at its start value.
    tween.driver->Apply(EasedAt(tween, tween.loops - 1, 1.0));
    Complete(tween);
    return;
  }
  // With a duration of 0.5 s, 0.75 s elapsed is 1.5 loops: loop 1, halfway through.
  const double loop = std::floor(loops);
  tween.driver->Apply(EasedAt(tween, static_cast<long long>(loop), loops - loop));
}

void TweenSystem::Finish(TweenState& tween) {
  if (tween.finished || !Prepare(tween)) return;
  // An endless tween has loops = -1, which max turns into 1, so it finishes at the end of its
  // first loop.
  if (tween.duration > 0.0f) tween.driver->Apply(EasedAt(tween, std::max(tween.loops, 1) - 1, 1.0));
  Complete(tween);
}

int TweenSystem::KillAll(GameObject& target, bool complete) {
  int killed = 0;
  auto kill = [&](std::vector<std::shared_ptr<TweenState>>& list) {
    for (auto& tween : list) {
      if (tween->finished || !tween->hasTarget || tween->target.get() != &target) continue;
      ++killed;
      if (complete)
        Finish(*tween);
      else
        tween->finished = true;
    }
  };
  // A tween made since the last step is still in incoming_, so both lists are searched.
  kill(running_);
  kill(incoming_);
  return killed;
}

size_t TweenSystem::activeCount() const {
  auto live = [](const std::shared_ptr<TweenState>& t) { return !t->finished; };
  return static_cast<size_t>(std::count_if(running_.begin(), running_.end(), live) +
                             std::count_if(incoming_.begin(), incoming_.end(), live));
}

}  // namespace engine
