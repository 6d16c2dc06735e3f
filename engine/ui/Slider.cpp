/*
 * Keeps a value in 0..1 and mirrors it into the anchors of the fill and handle, leaving their
 * rectangles to the layout. Pointer input goes through setValue, so listeners hear of drags too.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {

void Slider::setValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping: setting 1.5 on a slider already at 1 notifies nobody.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  UpdateVisuals();
}

void Slider::Drag(const PointerEvent& e) {
  if (e.rect.size.x <= 0.0f) return;
  // With the rectangle starting at 100 and 200 wide, a pointer at 150 gives 0.25; one beyond
  // either end is clamped.
  setValue((e.position.x - e.rect.min.x) / e.rect.size.x);
}

void Slider::UpdateVisuals() {
  if (auto* fill = fillRect.get()) {
    fill->anchorMin = {0.0f, 0.0f};
    fill->anchorMax = {value_, 1.0f};
    fill->anchoredPosition = glm::vec2(0.0f);
    fill->sizeDelta = glm::vec2(0.0f);
  }
  if (auto* handle = handleRect.get()) {
    handle->anchorMin = {value_, 0.0f};
    handle->anchorMax = {value_, 1.0f};
    // Only x is reset, so the handle keeps its own vertical offset and its size.
    handle->anchoredPosition.x = 0.0f;
  }
}

}  // namespace engine
