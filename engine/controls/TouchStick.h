#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on-screen walking stick: a pad whose knob follows a press that began on it, as far as
// `radius` from the pad's centre, and writes the knob's offset as InputState::moveStick (x right,
// y forward, each -1..1) for as long as the press lasts; letting go (or hiding the stick) puts
// the knob back and the stick to zero. The knob's rect transform should be anchored at the
// pad's centre; its anchoredPosition is set to the offset.
class TouchStick : public Selectable {
  ENGINE_COMPONENT(TouchStick)
 public:
  Ref<RectTransform> knob;
  float radius = 0.0f;  // reference pixels of the pad's own layout; 0: half its smaller side

  bool held() const { return held_; }
  glm::vec2 value() const { return value_; }

 protected:
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& e) override { Follow(e); }
  void OnDrag(const PointerEvent& e) override { Follow(e); }
  void OnPointerUp(const PointerEvent&, bool) override { Release(); }

 private:
  void Follow(const PointerEvent& e);
  void Release();
  void PlaceKnob(glm::vec2 layoutOffset);

  bool held_ = false;
  glm::vec2 value_{0.0f};
};

}  // namespace engine
