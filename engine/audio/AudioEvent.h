#pragma once
#include <string>
#include <vector>

namespace engine {

// One thing a source did, as the driver's `sounds` command reports it.
struct AudioEvent {
  std::string channel;  // the source's channel label ("music", "effects"), may be empty
  std::string op;       // "play", "oneshot", "stop", "loop", "enable" or "disable"
  std::string clip;     // the clip's name; empty when the source has none
  std::string source;   // the source's object name

  bool operator==(const AudioEvent&) const = default;
};

// The events from index `since` on, and the index to ask from next time.
struct AudioEventPage {
  std::vector<AudioEvent> events;
  size_t next = 0;
};

}  // namespace engine
