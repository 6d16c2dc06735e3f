#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Clicked by a press and a release over it (or by UiSystem::Click, the same path). Listeners are
// plain functions and may be added at any time.
class Button : public Selectable {
  ENGINE_COMPONENT(Button)
 public:
  UiEvent<> onClick;

  // Runs the click listeners if the button is interactable and active and enabled; returns
  // whether it did.
  bool Press();

 protected:
  void OnPointerUp(const PointerEvent&, bool overSelf) override;
};

}  // namespace engine
