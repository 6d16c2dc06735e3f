/*
 * Stretches a widget over its parent, and works out its screen rectangle afresh from the root
 * canvas on each call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Layout.h"

namespace engine {

void RectTransform::FillParent(float margin) {
  anchorMin = glm::vec2(0.0f);
  anchorMax = glm::vec2(1.0f);
  anchoredPosition = glm::vec2(0.0f);
  // The margin counts once per side: 10 in a parent 200 wide leaves 180, starting at 10 with the
  // pivot at 0.5.
  sizeDelta = glm::vec2(-2.0f * margin);
}

WidgetRect RectTransform::screenRect() const {
  return PlacementOf(gameObject()).screen();
}

}  // namespace engine
