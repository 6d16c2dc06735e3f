/*
 * Resolves the path of each track in a clip to an object once, in Bind, so that Apply can sample
 * the tracks and pose those objects without searching again. Each target has its own applier,
 * which remembers the additive offset it put on; Release uses that to take the offset off.
 */
#include "engine/animation/ClipBinding.h"

#include <sstream>
#include <stdexcept>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

GameObject* Descendant(GameObject& root, const std::string& path) {
  GameObject* at = &root;
  std::stringstream names(path);
  std::string name;
  // Empty names are skipped, so "A//B" leads where "A/B" does, and an empty path gives the root
  // itself.
  while (at && std::getline(names, name, '/'))
    if (!name.empty()) at = at->FindChild(name);
  return at;
}

}  // namespace

void ClipBinding::Bind(GameObject& root, std::shared_ptr<const AnimationClip> clip) {
  Release();
  if (!clip) return;
  // Filled aside, so a path that throws leaves the binding released and empty, not half bound.
  std::vector<Target> targets;
  for (const ClipTrack& track : clip->tracks) {
    GameObject* object = Descendant(root, track.path);
    if (!object)
      throw std::runtime_error("clip \"" + clip->name + "\" on " + root.name + " moves \"" +
                               track.path + "\", which is not under it");
    // The track pointer goes into the clip's own list; clip_ keeps that clip alive for as long as
    // the targets are used.
    targets.push_back(Target{Ref<GameObject>(object), &track, {}});
  }
  clip_ = std::move(clip);
  targets_ = std::move(targets);
}

void ClipBinding::Apply(float normalizedTime) {
  if (!clip_) return;
  for (Target& target : targets_) {
    GameObject* object = target.object.get();
    if (!object) continue;
    target.applier.Apply(object->transform(), target.track->Sample(normalizedTime, clip_->length),
                         clip_->mode, target.track->channels);
  }
}

void ClipBinding::Release() {
  if (clip_ && clip_->mode == PoseMode::Additive)
    for (Target& target : targets_)
      if (GameObject* object = target.object.get())
        target.applier.Undo(object->transform(), target.track->channels);
  clip_.reset();
  targets_.clear();
}

}  // namespace engine
