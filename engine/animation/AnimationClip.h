#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Pose.h"

namespace engine {

enum class WrapMode {
  Once,      // plays to the end and holds the last pose
  Loop,      // starts again from the beginning
  PingPong,  // runs back and forth
};

// A pose over normalized time (0 at the start of the clip, 1 at its end).
using PoseFunction = std::function<Pose(float normalizedTime)>;

// What one track of a clip moves: the object itself (path "") or a descendant by names
// ("Arm/Hand"), from a function of normalized time or from keyframes in seconds.
struct ClipTrack {
  std::string path;
  PoseFunction motion;  // used when set
  KeyframeTrack keys;   // otherwise
  Channels channels;

  Pose Sample(float normalizedTime, float clipLength) const;
};

// A motion that content defines: tracks, a length in seconds, a wrap mode and whether its poses
// replace the local transforms or add to them.
struct AnimationClip {
  std::string name;
  float length = 1.0f;
  WrapMode wrap = WrapMode::Once;
  PoseMode mode = PoseMode::Additive;
  std::vector<ClipTrack> tracks;

  // One procedural track on the object itself.
  static std::shared_ptr<AnimationClip> Procedural(std::string name, float length,
                                                   PoseFunction motion,
                                                   WrapMode wrap = WrapMode::Once,
                                                   PoseMode mode = PoseMode::Additive);
  // One keyframed track on the object itself; the length is the last key's time.
  static std::shared_ptr<AnimationClip> Keyframed(std::string name, std::vector<Keyframe> keys,
                                                  PoseMode mode = PoseMode::Absolute,
                                                  WrapMode wrap = WrapMode::Once);

  // Where in the clip (0..1) a play position of so many seconds falls, wrap applied.
  float NormalizedAt(float seconds) const;
};

}  // namespace engine
