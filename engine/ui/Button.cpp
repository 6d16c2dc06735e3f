/*
 * A release over the button goes through Press, which checks its state before invoking the
 * listeners.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Press() {
  if (!interactable || !isActiveAndEnabled()) return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerUp(const PointerEvent&, bool overSelf) {
  if (overSelf) Press();
}

}  // namespace engine
