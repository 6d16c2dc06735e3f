#include "app/driver/Driver.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Runtime.h"

namespace app {

namespace {

// Whether the sound device is open, how many voices it plays and how many wait for it or for
// their samples.
Json DeviceState(engine::AudioSystem& audio) {
  const char* state = audio.mixer() ? "open" : audio.deviceOpening() ? "opening" : "none";
  return Json{{"state", state},
              {"playing", audio.mixer() ? audio.mixer()->playingChannels() : 0},
              {"waiting", audio.pendingVoices()}};
}

}  // namespace

void RegisterAudioCommands(Driver& driver) {
  Driver* d = &driver;
  driver.Register("sounds", [d](const Json& r) {
    engine::AudioSystem& audio = d->runtime().service<engine::AudioSystem>();
    engine::AudioEventPage page = audio.events(Driver::SinceField(r));
    Json events = Json::array();
    for (const engine::AudioEvent& e : page.events) {
      if (e.channel != "music" && e.channel != "effects") continue;  // only the game's two channels
      events.push_back({{"channel", e.channel},
                        {"op", e.op},
                        {"clip", e.clip.empty() ? Json(nullptr) : Json(e.clip)}});
    }
    return Json{{"events", events}, {"next", page.next}, {"device", DeviceState(audio)}};
  });
}

}  // namespace app
