#include "engine/controls/TouchStick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Layout.h"

namespace engine {

void TouchStick::Follow(const PointerEvent& e) {
  // The pad may be scaled on screen (a panel growing in); the knob lives in its layout space.
  const Placement placement = PlacementOf(gameObject());
  if (placement.layout.empty() || placement.scale.x <= 0.0f || placement.scale.y <= 0.0f) return;
  const float reach =
      radius > 0.0f ? radius : 0.5f * std::min(placement.layout.size.x, placement.layout.size.y);
  glm::vec2 offset = (e.position - e.rect.center()) / placement.scale;
  if (const float length = glm::length(offset); length > reach) offset *= reach / length;

  held_ = true;
  value_ = glm::vec2(offset.x, -offset.y) / reach;  // screen y runs down, forward is up
  Input::mutableState().moveStick = value_;
  PlaceKnob(offset);
}

void TouchStick::Release() {
  if (!held_) return;
  held_ = false;
  value_ = glm::vec2(0.0f);
  Input::mutableState().moveStick = value_;
  PlaceKnob(glm::vec2(0.0f));
}

void TouchStick::OnDisable() {
  Release();
}

void TouchStick::PlaceKnob(glm::vec2 layoutOffset) {
  if (RectTransform* k = knob.get()) k->anchoredPosition = layoutOffset;
}

}  // namespace engine
