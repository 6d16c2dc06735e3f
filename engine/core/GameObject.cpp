/*
 * Keeps the object tree, the cached active state and the runtime's view of components in step.
 * Changes of parent hand ownership from one scene call to the next, and both those and SetActive
 * end in RefreshActiveInHierarchy, which notifies the runtime only where the effective state
 * flips.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string n, Scene& scene) : name(std::move(n)), scene_(&scene) {}

GameObject::~GameObject() {
  // Lifetimes end before any member is destroyed, so the components are already marked as gone
  // while they are torn down.
  life_.end();
  for (auto& c : components_) c->life_.end();
}

GameObject& GameObject::Create(const std::string& name, GameObject* parent) {
  Scene& scene = parent ? parent->scene() : Runtime::current().activeScene();
  return scene.Create(name, parent);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  // Stored before the runtime is told, so hooks that ask see the new state.
  activeInHierarchy_ = now;
  Runtime* rt = Runtime::currentOrNull();
  if (rt && scene_->live()) {
    if (now)
      rt->Awaken(*this);
    else
      rt->SendDisable(*this);
  }
  // Goes by index because a hook may add children, which would invalidate iterators.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy();
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // The world pose depends on the old parent, so it must be read before detaching.
  glm::vec3 pos = transform_.position();
  glm::quat rot = transform_.rotation();
  glm::vec3 scale = transform_.lossyScale();
  Scene& target = newParent ? newParent->scene() : *scene_;
  auto owned = scene_->Detach(*this);
  target.Adopt(std::move(owned), newParent);
  if (worldPositionStays) {
    transform_.setPosition(pos);
    transform_.setRotation(rot);
    glm::vec3 parentScale = newParent ? newParent->transform().lossyScale() : glm::vec3(1.0f);
    // World scale 6 under a parent of scale 2 becomes local scale 3.
    transform_.localScale = scale / parentScale;
  }
  RefreshActiveInHierarchy();
}

GameObject* GameObject::child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject* GameObject::FindChild(const std::string& childName) const {
  for (auto& c : children_)
    if (c->name == childName) return c.get();
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  if (!scene_->live()) return;
  Runtime& rt = Runtime::current();
  // Registration comes before Awaken, and happens even when the object is inactive.
  rt.Register(c);
  if (activeInHierarchy_) rt.Awaken(*this);
}

void Destroy(GameObject& object) {
  Runtime::current().MarkDestroyed(object);
}
void Destroy(Component& component) {
  Runtime::current().MarkDestroyed(component);
}

void DontDestroyOnLoad(GameObject& object) {
  Runtime& rt = Runtime::current();
  if (&object.scene() == &rt.persistentScene() && !object.parent()) return;
  // Moves the object to the top level with its world pose kept, before it changes scene.
  object.SetParent(nullptr);
  auto owned = object.scene().Detach(object);
  rt.persistentScene().Adopt(std::move(owned), nullptr);
}

}  // namespace engine
