#pragma once
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/services/Log.h"
#include "game/core/RunScope.h"

namespace game {

// Base of a component that exists once and is made on demand: `T::Instance()` finds the one in
// the loaded scenes or makes it on a new object that survives scene changes. Once the instance
// has been destroyed (at the latest when the application quits) the type refuses to make another
// for the rest of the run, and Instance() returns nullptr, which callers must tolerate. A T found
// in a scene is not moved out of it: its own object must survive scene changes, or the first
// change ends it.
//   class SoundManager : public Singleton<SoundManager> { ENGINE_COMPONENT(SoundManager) ... };
// A derived class that overrides OnDestroy must call Singleton<T>::OnDestroy().
template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    if (applicationIsQuitting()) {
      engine::Log::Warning(std::string("[Singleton] Instance '") + T::kTypeName +
                           "' already destroyed on application quit. Won't create again - "
                           "returning null.");
      return nullptr;
    }
    // Recursive, so that a T whose Awake asks for its own instance cannot lock itself out.
    std::lock_guard guard(_lock);
    if (!_instance) {
      engine::Runtime& runtime = engine::Runtime::current();
      _instance = runtime.FindObjectOfType<T>();
      if (runtime.FindObjectsOfType<T>().size() > 1) {
        engine::Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 "
            "singleton! Reopening the scene might fix it.");
        return _instance.get();
      }
      if (!_instance) {
        engine::GameObject& object =
            engine::GameObject::Create(std::string("(singleton) ") + T::kTypeName);
        _instance = &object.AddComponent<T>();
        engine::DontDestroyOnLoad(object);
      } else {
        engine::Log::Info("[Singleton] Using instance already created: " +
                          _instance->gameObject().name);
      }
    }
    return _instance.get();
  }

  // Set once the instance has been destroyed in this run.
  static bool applicationIsQuitting() { return quitting_.get(); }

 protected:
  // Only the instance ends the type; a stray duplicate going away does not.
  void OnDestroy() override {
    if (!_instance || _instance.get() == this) quitting_ = true;
  }

 private:
  static inline engine::Ref<T> _instance;
  static inline std::recursive_mutex _lock;
  static inline RunLocal<bool> quitting_{false};
};

}  // namespace game
