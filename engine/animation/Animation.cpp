/*
 * Plays one clip by advancing a clock on each tick and applying the pose through a binding, which
 * is rebuilt when the clip pointer differs from the bound one.
 */
#include "engine/animation/Animation.h"

namespace engine {

void Animation::Play() {
  if (playing_ || !clip) return;
  playing_ = true;
  time_ = 0.0f;
  if (binding_.clip() != clip.get()) binding_.Bind(gameObject(), clip);
  binding_.Apply(0.0f);
}

void Animation::Stop() {
  playing_ = false;
}

void Animation::AnimationTick(float deltaTime) {
  if (!playing_ || !clip) return;
  if (binding_.clip() != clip.get()) binding_.Bind(gameObject(), clip);  // clip swapped
  time_ += deltaTime;
  const bool ended = clip->wrap == WrapMode::Once && time_ >= clip->length;
  if (ended) time_ = clip->length;
  binding_.Apply(clip->NormalizedAt(time_));
  if (!ended) return;
  // Cleared before the callback, because Play returns early while this is set and onFinished may
  // call it.
  playing_ = false;
  if (onFinished) onFinished();
}

void Animation::OnEnable() {
  JoinAnimation();
  if (playAutomatically) {
    playing_ = false;
    Play();
  }
}

void Animation::OnDisable() {
  playing_ = false;
  LeaveAnimation();
}

}  // namespace engine
