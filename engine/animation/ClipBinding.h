#pragma once
#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// A clip's tracks tied to the objects they move, under one root object.
class ClipBinding {
 public:
  // Throws std::runtime_error when a track's path names no object under root.
  void Bind(GameObject& root, std::shared_ptr<const AnimationClip> clip);
  // Poses every target for that point of the clip (0..1); targets that are gone are skipped.
  void Apply(float normalizedTime);
  // Takes additive offsets off again and forgets the clip.
  void Release();
  const AnimationClip* clip() const { return clip_.get(); }

 private:
  struct Target {
    Ref<GameObject> object;
    const ClipTrack* track = nullptr;
    PoseApplier applier;
  };
  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Target> targets_;
};

}  // namespace engine
