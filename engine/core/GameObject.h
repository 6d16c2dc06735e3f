/*
 * Defines the node of the scene tree. An object owns its components and children through unique
 * pointers, while parent and scene are plain back pointers. Reparenting moves only the owning
 * pointer, so an object's address stays the same. Typed lookups walk the component list and skip
 * whatever is marked destroyed, since such components stay in the list until they are removed.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  // Made in the runtime's current scene (or under a parent, in the parent's scene).
  static GameObject& Create(const std::string& name, GameObject* parent = nullptr);

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  // Keeps the world position and rotation unless worldPositionStays is false. nullptr: top level.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* child(size_t index) const;
  GameObject* FindChild(const std::string& childName) const;  // direct children only
  Scene& scene() const { return *scene_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    // In a live scene Attach registers the component and, on an active object, calls Awaken before
    // this returns. Fields that the caller sets through the reference are therefore not yet set at
    // that point.
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    // The cast also matches derived types, so asking for a base class finds the first attached
    // component that derives from it.
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool CompareTag(const std::string& t) const { return tag == t; }
  Lifetime& lifetime() { return life_; }
  bool destroyed() const { return destroyRequested_; }

 private:
  friend class Scene;
  friend class Runtime;
  GameObject(std::string name, Scene& scene);

  void Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy();

  Transform transform_{*this};
  // Members are destroyed in reverse order: children go first, then components, and the transform
  // last.
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  Lifetime life_;
  bool activeSelf_ = true;
  // Cached result of this object's own flag and its ancestors' flags, so reading it needs no walk
  // up the tree.
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
};

// Defined here because Component.h only forward-declares GameObject, and the body needs the full
// type.
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  // An inactive object ends the search for its whole branch, as nothing below it can be active.
  // Otherwise the search is depth first, with the object itself before its children.
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& c : children_)
    if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

// Deferred to the end of the frame; a Ref to it reads empty from then on.
void Destroy(GameObject& object);
void Destroy(Component& component);
// The object (moved to the top level) survives scene changes.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
