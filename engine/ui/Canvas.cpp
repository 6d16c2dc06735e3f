/*
 * Registers the canvas with the UiSystem while enabled; disabling uses findService and accepts
 * finding none.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::OnEnable() {
  Runtime::current().service<UiSystem>().Register(*this);
}

void Canvas::OnDisable() {
  if (auto* ui = Runtime::current().findService<UiSystem>()) ui->Unregister(*this);
}

}  // namespace engine
