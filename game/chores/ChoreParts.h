#pragma once
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"

// What the chore zones do to the things they meet, in one place.
namespace game::chore {

// Showing or hiding a button acts on its object.
inline void Show(engine::Button* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

inline void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Switches the object's box collider: a zone that stops or starts reacting.
inline void EnableBox(engine::GameObject* object, bool enabled) {
  if (!object) return;
  if (auto* box = object->GetComponent<engine::BoxCollider>()) box->setEnabled(enabled);
}

inline void ShowChild(engine::GameObject& object, size_t index, bool shown) {
  if (engine::GameObject* child = object.child(index)) child->SetActive(shown);
}

inline bool IsPlayer(const engine::Collider& other) {
  return other.gameObject().CompareTag("Player");
}

}  // namespace game::chore
