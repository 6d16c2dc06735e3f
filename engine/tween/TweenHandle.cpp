/*
 * Each call locks the weak pointer first and acts only on an unfinished tween, so a handle may
 * outlive its tween; duration() alone also reads a finished one.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenSystem.h"

namespace engine {

std::shared_ptr<TweenState> TweenHandle::live() const {
  auto state = state_.lock();
  return state && !state->finished ? state : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto s = live()) s->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool realTime) {
  if (auto s = live()) s->realTime = realTime;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto s = live()) {
    // Any negative count becomes -1, endless, and 0 plays once.
    s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    s->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto s = live()) s->onComplete = std::move(callback);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  auto s = live();
  if (!s) return;
  // Without complete only the flag is set, and the system erases the tween in its next Step.
  if (complete)
    TweenSystem::Finish(*s);
  else
    s->finished = true;
}

bool TweenHandle::isActive() const {
  return live() != nullptr;
}

double TweenHandle::elapsed() const {
  auto s = live();
  return s ? s->elapsed : 0.0;
}

float TweenHandle::duration() const {
  auto s = state_.lock();
  return s ? s->duration : 0.0f;
}

}  // namespace engine
