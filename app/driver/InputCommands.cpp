#include "app/driver/Driver.h"
#include "engine/core/Runtime.h"

namespace app {
namespace {
constexpr const char* kBackKey = "escape";
}  // namespace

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
  // The back key of a phone, as Escape on a keyboard: held for one frame, then let go.
  driver.Register("back", [d](const Json&) {
    d->ResetFrameCounter();
    engine::InputState& in = d->runtime().input();
    in.keysHeld.insert(kBackKey);
    d->RunOneFrame();
    in.keysHeld.erase(kBackKey);
    d->RunOneFrame();
    return d->TimeFields();
  });
}

}  // namespace app
