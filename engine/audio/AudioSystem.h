#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioEvent.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/System.h"

namespace engine {

class Runtime;
class SdlMixerBackend;

// The runtime's sound service. Sources start and stop voices through it; it sends them to the
// output (SDL2_mixer in a window; nothing headless, or when no device opens) and always to a
// recording backend, which keeps the event list for the driver and times every voice.
class AudioSystem : public System {
 public:
  explicit AudioSystem(Runtime& runtime);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  VoiceId StartVoice(const AudioClipPtr& clip, float volume, bool loop);
  void StopVoice(VoiceId voice);
  void SetVoiceVolume(VoiceId voice, float volume);
  void SetVoiceLoop(VoiceId voice, bool loop);
  void PauseVoice(VoiceId voice);
  void ResumeVoice(VoiceId voice);
  bool IsSounding(VoiceId voice) const { return recorder_.IsSounding(voice); }
  bool IsPaused(VoiceId voice) const { return recorder_.IsPaused(voice); }
  double Position(VoiceId voice) const { return recorder_.Position(voice); }

  void Record(AudioEvent event) { recorder_.Record(std::move(event)); }
  AudioEventPage events(size_t since) const { return recorder_.EventsSince(since); }

  RecordingBackend& recorder() { return recorder_; }
  // The mixer when a device is open, else nullptr.
  SdlMixerBackend* mixer() { return mixer_.get(); }

  void EndOfFrame() override;

 private:
  RecordingBackend recorder_;
  std::unique_ptr<SdlMixerBackend> mixer_;
  VoiceId lastVoice_ = 0;
};

}  // namespace engine
