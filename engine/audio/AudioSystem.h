#pragma once
#include <future>
#include <map>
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
//
// Opening the sound device can take a tenth of a second or more (longer when there is none to
// find), so in a window it opens on its own thread, started at the end of the first frame: the
// start of the game never waits for it. Voices asked for meanwhile are kept, with their later
// volume, loop and pause changes, and start on the device at the end of the frame in which it has
// opened. A voice whose clip is still being made (AudioClip::ready) waits the same way, and starts
// at the end of the frame in which its samples are there: late by a few frames, never lost.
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
  // Whether a device is still to come: this is a window run and it has not been taken over yet.
  bool deviceOpening() const { return deviceToCome_; }
  // Opens the device now if it is not yet opening, waits for it and takes it over, with the
  // voices asked for meanwhile whose clips are ready.
  void WaitForDevice();
  // Waits for an opening already under way and takes the device over; starts none. For the end
  // of a run: SDL must outlive the opening thread.
  void FinishOpening();
  // Voices kept for the device or for their samples.
  size_t pendingVoices() const { return pending_.size(); }

  void EndOfFrame() override;

 private:
  struct PendingVoice {
    AudioClipPtr clip;
    float volume = 1.0f;
    bool loop = false;
    bool paused = false;
  };
  PendingVoice* Pending(VoiceId voice);
  void StartOpening();
  void TakeOverDevice();
  void StartReadyVoices();

  RecordingBackend recorder_;
  std::unique_ptr<SdlMixerBackend> mixer_;
  bool deviceToCome_ = false;
  std::future<std::unique_ptr<SdlMixerBackend>> opening_;
  std::map<VoiceId, PendingVoice> pending_;  // in the order they were asked for
  VoiceId lastVoice_ = 0;
};

}  // namespace engine
