#include "app/driver/Driver.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace app {

void RegisterAudioCommands(Driver& driver) {
  Driver* d = &driver;
  driver.Register("sounds", [d](const Json& r) {
    engine::AudioEventPage page =
        d->runtime().service<engine::AudioSystem>().events(Driver::SinceField(r));
    Json events = Json::array();
    for (const engine::AudioEvent& e : page.events) {
      if (e.channel != "music" && e.channel != "effects") continue;  // only the game's two channels
      events.push_back({{"channel", e.channel},
                        {"op", e.op},
                        {"clip", e.clip.empty() ? Json(nullptr) : Json(e.clip)}});
    }
    return Json{{"events", events}, {"next", page.next}};
  });
}

}  // namespace app
