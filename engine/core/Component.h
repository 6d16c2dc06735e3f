#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Behaviour attached to a game object. Override what you need; the runtime calls these in the frame
// order documented in Runtime.h. Inactive objects and disabled components get no calls (but their
// routines and scheduled calls run on: see Runtime.h).
class Component {
 public:
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Routines belong to this component: they end when it is destroyed or StopAllCoroutines runs.
  // StartCoroutine runs the routine at once up to its first wait.
  void StartCoroutine(Routine routine);
  void StopAllCoroutines();
  // Calls counted in game time; they run whether or not the object is active.
  void Invoke(std::function<void()> fn, float delaySeconds);
  void InvokeRepeating(std::function<void()> fn, float firstSeconds, float periodSeconds);
  void CancelInvoke();

  // The type's name as the driver reports it ("GameManager", "BoxCollider").
  virtual const char* typeName() const = 0;

  Lifetime& lifetime() { return life_; }
  bool destroyed() const { return destroyRequested_; }

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDestroy() {}

 public:
  // Contact calls, delivered by the physics world to every component of both objects.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}

 private:
  friend class GameObject;
  friend class Runtime;

  GameObject* owner_ = nullptr;
  Lifetime life_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
  bool destroyRequested_ = false;
  bool registered_ = false;
  bool dying_ = false;
};

// Declares typeName() for a component class.
#define ENGINE_COMPONENT(Type)                    \
 public:                                          \
  static constexpr const char* kTypeName = #Type; \
  const char* typeName() const override {         \
    return kTypeName;                             \
  }

}  // namespace engine
