/*
 * Turns anchors, pivots and scales into rectangles. Each Placement keeps an unscaled layout
 * rectangle beside its offset and scale, so children are laid out against their parent's unscaled
 * size and scaling comes in only when screen() maps the corners. PlacementOf finds the root
 * canvas, then applies PlaceChild from there down to the object.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

WidgetRect Placement::screen() const {
  glm::vec2 a = offset + scale * layout.min;
  glm::vec2 b = offset + scale * layout.max();
  // A negative scale swaps the two corners, so the smaller one becomes min and the size stays
  // positive.
  return WidgetRect{glm::min(a, b), glm::abs(b - a)};
}

Placement CanvasPlacement(const WidgetRect& screen) {
  return Placement{screen, {0.0f, 0.0f}, {1.0f, 1.0f}};
}

Placement PlaceChild(const Placement& parent, const RectTransform* rect, glm::vec2 localScale) {
  const glm::vec2 anchorMin = rect ? rect->anchorMin : glm::vec2(0.0f);
  const glm::vec2 anchorMax = rect ? rect->anchorMax : glm::vec2(1.0f);
  const glm::vec2 pivot = rect ? rect->pivot : glm::vec2(0.5f);
  const glm::vec2 position = rect ? rect->anchoredPosition : glm::vec2(0.0f);
  const glm::vec2 sizeDelta = rect ? rect->sizeDelta : glm::vec2(0.0f);

  const WidgetRect& box = parent.layout;
  const glm::vec2 cornerMin = box.min + anchorMin * box.size;
  const glm::vec2 cornerMax = box.min + anchorMax * box.size;
  // Anchors 0 and 1 in a parent 200 wide with sizeDelta -20 give 180; with both anchors at 0.5 the
  // span is 0 and the size is sizeDelta itself.
  const glm::vec2 size = cornerMax - cornerMin + sizeDelta;
  const glm::vec2 pivotPoint = cornerMin + (cornerMax - cornerMin) * pivot + position;

  Placement child;
  child.layout = WidgetRect{pivotPoint - size * pivot, size};
  // Scaling about the pivot: parent(pivot + s × (x - pivot)).
  child.offset = parent.offset + parent.scale * (pivotPoint - localScale * pivotPoint);
  // Under an unscaled parent, pivot point 100 and localScale 2 give offset -100, so 100 maps to
  // itself and 110 to 120.
  child.scale = parent.scale * localScale;
  return child;
}

Canvas* RootCanvasOf(const GameObject& object) {
  Canvas* root = nullptr;
  // The walk goes on past the first canvas, so an outer one replaces a nested one.
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto* canvas = o->GetComponent<Canvas>()) root = canvas;
  return root;
}

Placement PlacementOf(const GameObject& object) {
  Canvas* canvas = RootCanvasOf(object);
  const GameObject* top = canvas ? &canvas->gameObject() : nullptr;
  std::vector<const GameObject*> chain;
  // The canvas object itself stays out of the chain: it takes the whole screen, and its own rect
  // transform and scale do not count.
  for (const GameObject* o = &object; o && o != top; o = o->parent()) chain.push_back(o);
  Placement placement = canvas ? CanvasPlacement(canvas->screen) : CanvasPlacement();
  // The chain was gathered from the object upwards, and a child needs its parent's placement
  // first.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const GameObject& o = **it;
    placement =
        PlaceChild(placement, o.GetComponent<RectTransform>(), glm::vec2(o.transform().localScale));
  }
  return placement;
}

}  // namespace engine
