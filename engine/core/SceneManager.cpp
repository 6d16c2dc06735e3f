/*
 * Keeps scene builders in a map by name and passes scene changes to the current runtime.
 * Registering a name again replaces its builder, and a single function is stored as a one-step
 * builder.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

void SceneRegistry::Register(const std::string& name, SceneBuilder builder) {
  builders_[name] = std::move(builder);
}

void SceneRegistry::Register(const std::string& name, std::function<void(Scene&)> build) {
  builders_[name] = SceneBuilder{{std::move(build)}};
}

// The pointer survives later registrations because std::map never moves its elements, but
// registering the same name again changes the builder it points to.
const SceneBuilder* SceneRegistry::Find(const std::string& name) const {
  auto it = builders_.find(name);
  return it == builders_.end() ? nullptr : &it->second;
}

// Names come out sorted, in map order.
std::vector<std::string> SceneRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [name, _] : builders_) out.push_back(name);
  return out;
}

void SceneManager::LoadScene(const std::string& name) {
  Runtime::current().RequestSceneChange(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  return Runtime::current().RequestSceneChangeAsync(name);
}

const std::string& SceneManager::activeSceneName() {
  return Runtime::current().activeScene().name();
}

}  // namespace engine
