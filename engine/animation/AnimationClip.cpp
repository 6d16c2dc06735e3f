/*
 * Builds single-track clips and turns a play position into a pose. NormalizedAt folds seconds into
 * 0..1 by the wrap mode; ClipTrack::Sample then hands that fraction to the motion function, or
 * scales it back to seconds for keyframes.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

Pose ClipTrack::Sample(float normalizedTime, float clipLength) const {
  if (motion) return motion(normalizedTime);
  return keys.Sample(normalizedTime * clipLength);
}

std::shared_ptr<AnimationClip> AnimationClip::Procedural(std::string name, float length,
                                                         PoseFunction motion, WrapMode wrap,
                                                         PoseMode mode) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->length = length;
  clip->wrap = wrap;
  clip->mode = mode;
  clip->tracks.push_back(ClipTrack{"", std::move(motion), {}, {}});
  return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Keyframed(std::string name,
                                                        std::vector<Keyframe> keys, PoseMode mode,
                                                        WrapMode wrap) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  KeyframeTrack track(std::move(keys));
  // Read before the track is moved into the clip below.
  clip->length = track.length();
  clip->wrap = wrap;
  clip->mode = mode;
  clip->tracks.push_back(ClipTrack{"", nullptr, std::move(track), {}});
  return clip;
}

float AnimationClip::NormalizedAt(float seconds) const {
  // A clip without length counts as being at its end, which also avoids dividing by zero.
  if (length <= 0.0f) return 1.0f;
  const float t = seconds / length;
  switch (wrap) {
    case WrapMode::Once:
      return std::clamp(t, 0.0f, 1.0f);
    case WrapMode::Loop:
      return t - std::floor(t);
    case WrapMode::PingPong: {
      // The phase covers a there-and-back cycle, 0..2. For t = 3.25 it is 1.25, so the clip is on
      // its way back at 0.75.
      const float phase = t - 2.0f * std::floor(t / 2.0f);
      return phase <= 1.0f ? phase : 2.0f - phase;
    }
  }
  return t;
}

}  // namespace engine
