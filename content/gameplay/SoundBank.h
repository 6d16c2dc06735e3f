#pragma once
#include "content/sounds/GameSounds.h"

namespace engine {
class Runtime;
}

namespace content::gameplay {

// The game's synthesised sounds, made once per run and shared by every clip catalogue:
// `Runtime::current().service<SoundBank>().sounds()`. The clips are there at once with their
// lengths, so a scene never waits for them; their samples are made on first need, or in the
// background once StartMaking is called (a window run does it after its first frame).
class SoundBank {
 public:
  explicit SoundBank(engine::Runtime&) {}

  const content::sounds::GameSounds& sounds() const { return sounds_; }
  void StartMaking() { sounds_.StartMaking(); }

 private:
  content::sounds::GameSounds sounds_;
};

}  // namespace content::gameplay
