#include "app/driver/Driver.h"
#include "engine/core/Runtime.h"

namespace app {

void RegisterInputCommands(Driver& driver) {
  Driver* d = &driver;
  driver.Register("pointer", [d](const Json& r) {
    bool down = Driver::BoolField(r, "down");
    engine::InputState& in = d->runtime().input();
    if (down != in.pointerDown) {
      in.pointerPressedThisFrame = down;
      in.pointerReleasedThisFrame = !down;
    }
    in.pointerDown = down;
    in.scriptedPointerDown = down;
    return Json{{"down", down}};
  });
}

}  // namespace app
