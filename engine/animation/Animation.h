#pragma once
#include <functional>
#include <memory>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipBinding.h"

namespace engine {

// Plays one clip on its object, e.g. a cut-scene camera's moving shot. Enabling it with
// playAutomatically set starts the clip from the beginning; disabling it stops it where it is.
// A clip that plays once holds its last pose at its length, stops, and calls onFinished.
class Animation : public Animated {
  ENGINE_COMPONENT(Animation)
 public:
  std::shared_ptr<const AnimationClip> clip;
  bool playAutomatically = true;
  std::function<void()> onFinished;

  // Starts the clip from the beginning, unless it is already playing.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }  // seconds into the clip
  float length() const { return clip ? clip->length : 0.0f; }

  void AnimationTick(float deltaTime) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool playing_ = false;
  float time_ = 0.0f;
  ClipBinding binding_;
};

}  // namespace engine
