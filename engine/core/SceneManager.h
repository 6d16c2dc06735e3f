#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

// Progress of a background scene load: 0 to 0.9 while building, 1 once the new scene is current.
struct AsyncOperation {
  float progress = 0.0f;
  bool isDone = false;
};

// A scene is built by a list of steps; a background load runs one step per frame.
struct SceneBuilder {
  std::vector<std::function<void(Scene&)>> steps;
};

class SceneRegistry {
 public:
  void Register(const std::string& name, SceneBuilder builder);
  void Register(const std::string& name, std::function<void(Scene&)> build);
  const SceneBuilder* Find(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, SceneBuilder> builders_;
};

// Component-facing calls on the current runtime.
class SceneManager {
 public:
  // Replaces the current scene at the end of this frame. Throws for an unknown name.
  static void LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static const std::string& activeSceneName();
};

}  // namespace engine
