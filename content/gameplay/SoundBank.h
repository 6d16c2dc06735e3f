#pragma once
#include "content/sounds/GameSounds.h"

namespace engine {
class Runtime;
}

namespace content::gameplay {

// The game's synthesised sounds, made once per run and shared by every clip catalogue:
// `Runtime::current().service<SoundBank>().sounds()`. Synthesis takes a while, so the objects
// that live across scenes make the bank at boot, before the first scene is built.
class SoundBank {
 public:
  explicit SoundBank(engine::Runtime&) {}
  const content::sounds::GameSounds& sounds() const { return sounds_; }

 private:
  content::sounds::GameSounds sounds_;
};

}  // namespace content::gameplay
