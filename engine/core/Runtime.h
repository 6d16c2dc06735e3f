#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

class Scene;
class GameObject;
class Component;

struct RuntimeOptions {
  bool headless = true;
  double frameTime = 1.0 / 60.0;  // real seconds per headless frame
  uint64_t seed = 1;
};

// The engine: scenes, the frame loop, clocks, routines and services. One frame runs, in order:
//   posted main-thread work; input (systems' OnInput); fixed physics steps (0.02 s of game time
//   each, FixedUpdate then the systems' FixedStep); Start of new components; Update; routines and
//   scheduled calls; AnimationStep (tweens, animation); LateUpdate; OnGUI then InterfaceStep;
//   Render; deferred destroys; a pending scene change; EndOfFrame.
// The runtime that was made last is the current one (the published instance components use).
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& current();
  static Runtime* currentOrNull();

  const RuntimeOptions& options() const { return options_; }
  bool headless() const { return options_.headless; }

  // Frames. In a window the caller passes the wall-clock seconds since the last frame.
  void RunFrame();
  void RunFrame(double realSeconds);

  Clock& clock() { return clock_; }
  InputState& input() { return input_; }
  Scheduler& scheduler() { return scheduler_; }
  MainThreadQueue& mainThread() { return mainThread_; }
  SceneRegistry& scenes() { return registry_; }
  std::mt19937_64& random() { return random_; }

  // Scenes.
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  // Builds a registered scene now and makes it current (used at boot and in tests).
  void LoadSceneNow(const std::string& name);
  // Makes an already built scene current at once (tests build fixture scenes this way).
  void SetActiveScene(std::unique_ptr<Scene> scene);
  void RequestSceneChange(const std::string& name);
  std::shared_ptr<AsyncOperation> RequestSceneChangeAsync(const std::string& name);

  // Searches. Hierarchy order: the current scene, then the objects that live across scenes.
  void VisitAll(const std::function<bool(GameObject&)>& visitor) const;
  GameObject* FindByPath(const std::string& path, bool includeInactive = true) const;
  std::vector<GameObject*> FindWithTag(const std::string& tag, bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitAll([&](GameObject& o) {
      if (includeInactive || o.activeInHierarchy())
        for (auto* c : o.template GetComponents<T>()) out.push_back(c);
      return true;
    });
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  // Services: made on first use with (Runtime&); a service that is a System joins the frame.
  template <class T>
  T& service() {
    auto it = services_.find(typeid(T));
    if (it != services_.end()) return static_cast<Holder<T>*>(it->second.get())->value;
    auto owned = std::make_unique<Holder<T>>(*this);
    T& ref = owned->value;
    if constexpr (std::is_base_of_v<System, T>) systems_.push_back(&ref);
    services_.emplace(typeid(T), std::move(owned));
    serviceOrder_.push_back(typeid(T));
    return ref;
  }
  template <class T>
  T* findService() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : &static_cast<Holder<T>*>(it->second.get())->value;
  }

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Lifecycle plumbing used by GameObject and Component.
  void Register(Component& component);
  void Awaken(GameObject& object);  // Awake/OnEnable where due, after activation
  void SendDisable(GameObject& object);
  void MarkDestroyed(GameObject& object);
  void MarkDestroyed(Component& component);

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
    virtual void* get() = 0;
  };
  template <class T>
  struct Holder : HolderBase {
    explicit Holder(Runtime& r) : value(r) {}
    void* get() override { return &value; }
    T value;
  };

  void StepClock(double realSeconds);
  void RunFixedSteps();
  void StartNewComponents();
  template <class F>
  void ForEachLiveComponent(F&& call);
  template <class F>
  void ForEachSystem(F&& call);
  void FlushDestroys();
  void ApplySceneChange();
  void StepAsyncLoad();
  void MakeLive(Scene& scene);
  void TearDown(Scene& scene);

  RuntimeOptions options_;
  Runtime* previous_ = nullptr;
  Clock clock_;
  InputState input_;
  Scheduler scheduler_;
  MainThreadQueue mainThread_;
  SceneRegistry registry_;
  std::mt19937_64 random_;

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<Component*> components_;
  std::vector<GameObject*> pendingObjectDestroys_;
  std::vector<Component*> pendingComponentDestroys_;

  std::string pendingScene_;
  struct AsyncLoad {
    std::string name;
    std::unique_ptr<Scene> scene;
    size_t nextStep = 0;
    std::shared_ptr<AsyncOperation> op;
  };
  std::unique_ptr<AsyncLoad> asyncLoad_;

  std::map<std::type_index, std::unique_ptr<HolderBase>> services_;
  std::vector<std::type_index> serviceOrder_;
  std::vector<System*> systems_;
  bool quitRequested_ = false;
};

}  // namespace engine
