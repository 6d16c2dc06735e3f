#pragma once
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// Names one playing sound. Ids are never reused within an AudioSystem.
using VoiceId = uint64_t;

// Where voices sound. A voice plays its clip from the start, once or looping, until it ends or is
// stopped. Calls about a voice that has ended are ignored.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual void Start(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // Switching looping off lets the voice finish the pass it is in.
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
  // A paused voice is silent and holds its place until it is resumed or stopped.
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  // Once per frame: housekeeping such as restarting voices that were switched to looping.
  virtual void Update() {}
};

}  // namespace engine
