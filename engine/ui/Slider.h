#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value from 0 to 1, left to right: set by code (a loading bar) or dragged with the pointer.
// Its fill is stretched from the left edge to the value, its handle sits at the value.
class Slider : public Selectable {
  ENGINE_COMPONENT(Slider)
 public:
  UiEvent<float> onValueChanged;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  float value() const { return value_; }
  // Clamped to 0..1; the listeners hear of a change.
  void setValue(float value);
  void SetValueWithoutNotify(float value);

 protected:
  void Awake() override { UpdateVisuals(); }
  void OnPointerDown(const PointerEvent& e) override { Drag(e); }
  void OnDrag(const PointerEvent& e) override { Drag(e); }

 private:
  void Drag(const PointerEvent& e);
  void UpdateVisuals();
  float value_ = 0.0f;
};

}  // namespace engine
