#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {
class AudioClipsSource;
}

namespace content::sounds {

// The game's eighteen sounds, synthesised in code, each clip named after the clip-catalogue field
// that holds it ("MainMenuClip", "typewritterEfect"). Made once at boot and shared by every
// scene's catalogue; clips are immutable, so sharing them is safe.
class GameSounds {
 public:
  GameSounds();  // synthesises every clip

  // nullptr for a name that is no catalogue field.
  engine::AudioClipPtr Find(std::string_view name) const;
  const std::vector<engine::AudioClipPtr>& clips() const { return clips_; }

  // Sets every clip field of a catalogue.
  void FillCatalogue(game::AudioClipsSource& catalogue) const;

 private:
  std::vector<engine::AudioClipPtr> clips_;  // in the catalogue's field order
};

}  // namespace content::sounds
