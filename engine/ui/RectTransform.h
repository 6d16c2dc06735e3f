#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/WidgetRect.h"

namespace engine {

// Where a widget sits inside its parent's rectangle. All of it is in reference pixels with y
// down: anchor (0, 0) is the parent's top-left corner and (1, 1) its bottom-right; pivot (0, 0)
// is the widget's own top-left corner.
//   anchors together: a fixed-size widget whose pivot sits anchoredPosition from the anchor;
//   anchors apart: the widget stretches with the parent, sizeDelta added to the anchors' span.
// The object's Transform localScale (x, y) scales the widget and its children around the pivot,
// so a tween of a panel's scale shows as it runs. Transform position and rotation are not used.
// An object under a canvas without a RectTransform fills its parent.
class RectTransform : public Component {
  ENGINE_COMPONENT(RectTransform)
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};

  // Anchored to the parent's corners, inset by margin on every side.
  void FillParent(float margin = 0.0f);

  // The rectangle on screen, scales of this object and its parents applied.
  WidgetRect screenRect() const;
};

}  // namespace engine
