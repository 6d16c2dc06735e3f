#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace engine {

class Transform;

// A local transform pose: position, Euler angles in degrees (as Transform uses them) and scale.
// In an additive clip it is an offset: added position and angles, and scale - 1 added to scale.
struct Pose {
  glm::vec3 position{0.0f};
  glm::vec3 euler{0.0f};
  glm::vec3 scale{1.0f};
};

struct Keyframe {
  float time = 0.0f;  // seconds from the clip's start
  Pose pose;
};

// Keys in time order, sampled by straight interpolation between neighbours (angles component by
// component, so a key of 270° after 0° turns three quarters round); held before the first key
// and after the last.
class KeyframeTrack {
 public:
  KeyframeTrack() = default;
  explicit KeyframeTrack(std::vector<Keyframe> keys);  // sorts them by time
  Pose Sample(float seconds) const;
  float length() const { return keys_.empty() ? 0.0f : keys_.back().time; }
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<Keyframe> keys_;
};

// Which parts of the pose a track drives.
struct Channels {
  bool position = true;
  bool rotation = true;
  bool scale = true;
};

enum class PoseMode {
  Absolute,  // the pose replaces the local transform (a camera's moving shot)
  Additive,  // the pose is an offset on top of whatever else moves the object
};

// Applies poses to one transform. Additive poses replace the offset this applier put on last
// time, so the transform keeps what other code did to it in between.
class PoseApplier {
 public:
  void Apply(Transform& target, const Pose& pose, PoseMode mode, Channels channels);
  // Takes the last additive offset off again.
  void Undo(Transform& target, Channels channels);

 private:
  glm::vec3 position_{0.0f};
  glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale_{1.0f};
};

}  // namespace engine
