#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/WidgetRect.h"

namespace engine {

class Graphic;

// Tints of a selectable's target graphic by state (multiplied into its colour when drawn).
struct ColorBlock {
  glm::vec4 normal{1.0f};
  glm::vec4 highlighted{0.96f, 0.96f, 0.96f, 1.0f};
  glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// Where the pointer is, and the rectangle on screen of the selectable it acts on.
struct PointerEvent {
  glm::vec2 position{0.0f};
  WidgetRect rect;
};

// A widget that takes the pointer: a button, a slider or an input field. The UiSystem sends it
// the pointer when a raycast-target graphic on its object or below it is the top-most hit; one
// that is not interactable swallows the pointer and does nothing.
class Selectable : public Component {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // the graphic tinted by state
  ColorBlock colors;

  bool pressed() const { return pressed_; }  // held down after a press that began on it
  bool hovered() const { return hovered_; }
  glm::vec4 stateTint() const;

 protected:
  friend class UiSystem;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  // overSelf: the release landed on this selectable (a click).
  virtual void OnPointerUp(const PointerEvent&, bool /*overSelf*/) {}

 private:
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace engine
