#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace game {

// Base of a scene component that keeps itself unique: a second one destroys its own object when it
// is created. With DontDestroy set (in the scene) the published one becomes a top-level object
// that survives scene changes. A derived class that overrides Awake starts it with
// `if (!Claim()) return;` (false: this is a duplicate and its object is on its way out).
template <class T>
class singleton : public engine::Component {
 public:
  bool DontDestroy = false;

  static T* instance() {
    if (!m_instance) {
      engine::Runtime& runtime = engine::Runtime::current();
      m_instance = runtime.FindObjectOfType<T>();
      if (!m_instance)
        m_instance = &engine::GameObject::Create(T::kTypeName).template AddComponent<T>();
    }
    return m_instance.get();
  }

 protected:
  void Awake() override { Claim(); }

  // True when this component is (now) the published instance.
  bool Claim() {
    if (m_instance && m_instance.get() != this) {
      engine::Destroy(gameObject());
      return false;
    }
    m_instance = static_cast<T*>(this);
    if (DontDestroy) engine::DontDestroyOnLoad(gameObject());
    return true;
  }

 private:
  static inline engine::Ref<T> m_instance;
};

}  // namespace game
