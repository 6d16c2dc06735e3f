#pragma once
#include <atomic>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {
class AudioClipsSource;
}

namespace content::sounds {

// The game's eighteen sounds, synthesised in code, each clip named after the clip-catalogue field
// that holds it ("MainMenuClip", "typewritterEfect"). Made once per run and shared by every
// scene's catalogue; clips are immutable, so sharing them is safe.
//
// The clips exist, with their lengths, as soon as the set does; their samples are made on first
// need (see engine::AudioClip), or all of them by StartMaking on background threads, the menu
// music first. Nothing waits for synthesis that does not need the samples.
class GameSounds {
 public:
  GameSounds();
  // Stops the makers after the clip each is on.
  ~GameSounds();
  GameSounds(const GameSounds&) = delete;
  GameSounds& operator=(const GameSounds&) = delete;

  // Makes every clip's samples on at most one thread per core. Later calls do nothing.
  void StartMaking();

  // nullptr for a name that is no catalogue field.
  engine::AudioClipPtr Find(std::string_view name) const;
  const std::vector<engine::AudioClipPtr>& clips() const { return clips_; }

  // Sets every clip field of a catalogue.
  void FillCatalogue(game::AudioClipsSource& catalogue) const;

 private:
  void MakeInTurn();

  std::vector<engine::AudioClipPtr> clips_;        // in the catalogue's field order
  std::vector<engine::AudioClipPtr> makingOrder_;  // the same clips, in the order they are made
  std::atomic<size_t> nextToMake_{0};
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> makers_;
};

}  // namespace content::sounds
