#pragma once
#include <future>
#include <memory>

#include "content/sounds/GameSounds.h"

namespace engine {
class Runtime;
}

namespace content::gameplay {

// The game's synthesised sounds, made once per run and shared by every clip catalogue:
// `Runtime::current().service<SoundBank>().sounds()`. Synthesis takes a while, so it starts on its
// own thread as soon as the bank is made (at boot, before the window opens) and `sounds()` waits
// for it only if it has not finished by the time a scene needs it.
class SoundBank {
 public:
  explicit SoundBank(engine::Runtime&)
      : making_(std::async(std::launch::async,
                           [] { return std::make_unique<const content::sounds::GameSounds>(); })) {}

  const content::sounds::GameSounds& sounds() const {
    if (!sounds_) sounds_ = making_.get();
    return *sounds_;
  }

 private:
  mutable std::future<std::unique_ptr<const content::sounds::GameSounds>> making_;
  mutable std::unique_ptr<const content::sounds::GameSounds> sounds_;
};

}  // namespace content::gameplay
