#pragma once
#include <glm/glm.hpp>

#include "engine/ui/WidgetRect.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;

// A widget's rectangle as laid out (before any scale), and the map from that layout space to the
// screen that the scales of the widget and its parents make: screen = offset + scale × layout.
struct Placement {
  WidgetRect layout;
  glm::vec2 offset{0.0f};
  glm::vec2 scale{1.0f};

  WidgetRect screen() const;
};

// The whole window, in reference pixels: what a canvas gives its children.
Placement CanvasPlacement(const WidgetRect& screen = {{0.0f, 0.0f}, kReferenceScreen});

// A child placed in its parent by its rect transform (nullptr: fills the parent) and scaled
// around its pivot by localScale.
Placement PlaceChild(const Placement& parent, const RectTransform* rect, glm::vec2 localScale);

// The outermost canvas among the object and its parents, or nullptr.
Canvas* RootCanvasOf(const GameObject& object);

// Placement of any object: laid out from its root canvas down (or from the reference screen when
// it has no canvas above it).
Placement PlacementOf(const GameObject& object);

}  // namespace engine
