#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Owns a tree of objects. A scene is built while not yet live (no component calls); when the
// runtime makes it live, every active object is awoken in hierarchy order.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  bool live() const { return live_; }

  GameObject& Create(const std::string& name, GameObject* parent = nullptr);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // Depth-first, parents before children, roots in order; the visitor returns false to stop.
  void Visit(const std::function<bool(GameObject&)>& visitor) const;

 private:
  friend class GameObject;
  friend class Runtime;
  friend void DontDestroyOnLoad(GameObject& object);

  std::unique_ptr<GameObject> Detach(GameObject& object);
  void Adopt(std::unique_ptr<GameObject> object, GameObject* parent);

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  bool live_ = false;
};

}  // namespace engine
