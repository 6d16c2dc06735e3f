/*
 * Picks the tint by precedence: not interactable beats pressed, and pressed beats hovered.
 */
#include "engine/ui/Selectable.h"

namespace engine {

glm::vec4 Selectable::stateTint() const {
  if (!interactable) return colors.disabled;
  if (pressed_) return colors.pressed;
  if (hovered_) return colors.highlighted;
  return colors.normal;
}

}  // namespace engine
