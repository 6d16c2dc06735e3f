#pragma once
#include "engine/core/Component.h"
#include "engine/ui/WidgetRect.h"

namespace engine {

// The root of a widget tree: its object stands for the whole window, which is the 1280×720
// reference screen widened (or heightened) to the window's shape, so that widgets anchored to an
// edge sit at the window's edge on any screen and centred ones stay in the middle. Canvases
// with a higher sort order draw over lower ones and take the pointer first; among equals, the one
// enabled later is on top. A canvas inside another canvas is just part of that one's tree.
class Canvas : public Component {
  ENGINE_COMPONENT(Canvas)
 public:
  int sortOrder = 0;
  // The window in reference pixels (origin at the reference screen's top-left corner, so a wider
  // window starts at a negative x); kept by the UI system.
  WidgetRect screen{{0.0f, 0.0f}, kReferenceScreen};

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
