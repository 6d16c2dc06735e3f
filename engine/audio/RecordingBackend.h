#pragma once
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioEvent.h"

namespace engine {

// Plays nothing: keeps the sources' events in order and times every voice against a clock, so a
// headless run can tell what sounds when, exactly and repeatably. A window keeps one as well, for
// the driver.
class RecordingBackend : public AudioBackend {
 public:
  // `now` gives real seconds; sound plays in real time, whatever the time scale.
  explicit RecordingBackend(std::function<double()> now);

  void Start(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetLoop(VoiceId voice, bool loop) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Update() override;  // forgets voices that have ended

  // A paused voice is not sounding; its position stays where the pause caught it.
  bool IsSounding(VoiceId voice) const;
  bool IsPaused(VoiceId voice) const;
  // Seconds into the pass of the clip the voice is in; 0 once it has ended.
  double Position(VoiceId voice) const;
  // Volume of a sounding voice; 0 once it has ended.
  float Volume(VoiceId voice) const;
  std::vector<VoiceId> SoundingVoices() const;

  void Record(AudioEvent event);
  const std::vector<AudioEvent>& events() const { return events_; }
  AudioEventPage EventsSince(size_t since) const;

 private:
  struct Voice {
    AudioClipPtr clip;
    float volume = 1.0f;
    double start = 0.0;
    double end = 0.0;  // infinite while looping
    std::optional<double> pausedAt;
  };
  const Voice* SoundingVoice(VoiceId voice) const;

  std::function<double()> now_;
  std::map<VoiceId, Voice> voices_;  // ordered by id, which is the order they started in
  std::vector<AudioEvent> events_;
};

}  // namespace engine
