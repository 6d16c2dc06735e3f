/*
 * Samples keyframe tracks into poses and puts poses on transforms. For additive poses the applier
 * stores the last offset and applies the difference to the new one, so movement from elsewhere
 * survives; absolute poses overwrite the driven channels and leave the stored offset alone.
 */
#include "engine/animation/Pose.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

KeyframeTrack::KeyframeTrack(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys with the same time keep their given order and can form a jump.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Pose KeyframeTrack::Sample(float seconds) const {
  if (keys_.empty()) return Pose{};
  if (seconds <= keys_.front().time) return keys_.front().pose;
  if (seconds >= keys_.back().time) return keys_.back().pose;
  // Finds the first key later than seconds. The returns above ensure it exists and has a key
  // before it. With keys at 0, 1 and 3, sampling at 1.5 gives a = 1, b = 3 and f = 0.25.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), seconds,
                               [](float s, const Keyframe& k) { return s < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  const float f = span > 0.0f ? (seconds - a.time) / span : 1.0f;
  return Pose{glm::mix(a.pose.position, b.pose.position, f),
              glm::mix(a.pose.euler, b.pose.euler, f), glm::mix(a.pose.scale, b.pose.scale, f)};
}

void PoseApplier::Apply(Transform& target, const Pose& pose, PoseMode mode, Channels channels) {
  const glm::quat rotation = Transform::FromEuler(pose.euler);
  if (mode == PoseMode::Absolute) {
    if (channels.position) target.localPosition = pose.position;
    if (channels.rotation) target.localRotation = rotation;
    if (channels.scale) target.localScale = pose.scale;
    return;
  }
  // If the last offset was 2 and the new one is 5, the position moves by 3.
  if (channels.position) target.localPosition += pose.position - position_;
  if (channels.rotation)
    target.localRotation =
        glm::normalize(target.localRotation * glm::inverse(rotation_) * rotation);
  if (channels.scale) target.localScale += pose.scale - scale_;
  position_ = pose.position;
  rotation_ = rotation;
  scale_ = pose.scale;
}

void PoseApplier::Undo(Transform& target, Channels channels) {
  // A default Pose is the neutral offset, so applying it removes what was added. The channels must
  // be those given to Apply.
  Apply(target, Pose{}, PoseMode::Additive, channels);
}

}  // namespace engine
