/*
 * Keeps a scene's object tree, where roots belong to the scene and other objects to their parent.
 * Create and Adopt hand ownership in, Detach hands it back to the caller, and Visit walks the tree
 * parents first until the visitor returns false.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() = default;

GameObject& Scene::Create(const std::string& name, GameObject* parent) {
  std::unique_ptr<GameObject> object(new GameObject(name, *this));
  GameObject& ref = *object;
  Adopt(std::move(object), parent);
  ref.activeInHierarchy_ = ref.activeSelf_ && (!parent || parent->activeInHierarchy());
  return ref;
}

namespace {
bool VisitTree(GameObject& o, const std::function<bool(GameObject&)>& visitor) {
  if (!visitor(o)) return false;
  // Indexed with a fresh size, so children the visitor appends are visited too.
  for (size_t i = 0; i < o.children().size(); ++i)
    if (!VisitTree(*o.children()[i], visitor)) return false;
  return true;
}

void SetScene(GameObject& o, Scene* scene, void (*assign)(GameObject&, Scene*)) {
  assign(o, scene);
  for (auto& c : o.children()) SetScene(*c, scene, assign);
}
}  // namespace

void Scene::Visit(const std::function<bool(GameObject&)>& visitor) const {
  for (size_t i = 0; i < roots_.size(); ++i)
    if (!VisitTree(*roots_[i], visitor)) return;
}

std::unique_ptr<GameObject> Scene::Detach(GameObject& object) {
  // A root must belong to this scene for the search to find it.
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  auto it =
      std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &object; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  siblings.erase(it);
  // scene_ keeps its old value, which Adopt compares to decide whether the subtree needs
  // relabelling.
  object.parent_ = nullptr;
  return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
  GameObject& ref = *object;
  ref.parent_ = parent;
  if (ref.scene_ != this) SetScene(ref, this, [](GameObject& o, Scene* s) { o.scene_ = s; });
  (parent ? parent->children_ : roots_).push_back(std::move(object));
}

}  // namespace engine
