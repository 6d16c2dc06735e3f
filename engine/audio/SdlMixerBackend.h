#pragma once
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

struct MixerLibrary;

// Voices on SDL2_mixer channels. Each clip becomes one chunk in the device's format, made on first
// use and kept while something holds the clip; channels are added when every one is busy.
class SdlMixerBackend : public AudioBackend {
 public:
  // Opens the default audio device; throws std::runtime_error with SDL's reason when it cannot.
  explicit SdlMixerBackend(int initialChannels = 32);
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  void Start(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetLoop(VoiceId voice, bool loop) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Update() override;

  // Frees what SDL keeps for the calling thread (its error text): for a thread other than the
  // main one that opened the device and is about to end.
  static void ForgetThreadState();

  int allocatedChannels() const;
  int playingChannels() const;

 private:
  struct Chunk {
    AudioClipPtr clip;
    std::vector<uint8_t> pcm;  // in the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  struct Voice {
    AudioClipPtr clip;
    Mix_Chunk* chunk = nullptr;
    int channel = -1;
    uint64_t startTicks = 0;
    bool loop = false;            // what the source asked for
    bool channelRepeats = false;  // the channel was started repeating the chunk
    uint64_t pausedTicks = 0;     // when it was paused; 0 while it plays
  };

  Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
  int FreeChannel();
  bool OwnsChannel(VoiceId voice, const Voice& v) const;
  void RestartVoicesSwitchedToLoop();
  void ForgetEndedVoices();
  void ForgetUnusedChunks();

  const MixerLibrary& mix_;
  int frequency_ = 0;
  uint16_t format_ = 0;
  int deviceChannels_ = 0;
  std::map<const AudioClip*, Chunk> chunks_;
  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<VoiceId> channelVoice_;  // which voice last started on each channel
};

}  // namespace engine
