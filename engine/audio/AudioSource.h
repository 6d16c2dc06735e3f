#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// A playback object: one current clip, played once or looping, plus any number of one-shots mixed
// over it. A disabled source (or one on an inactive object) is silent and ignores play requests;
// each time it is enabled it starts its current clip from the beginning, if it has one. Sound runs
// in real time: the time scale does not slow it.
class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource)

 public:
  AudioClipPtr clip;    // what Play and enabling start; changing it leaves a playing clip alone
  std::string channel;  // label reported with every event ("music", "effects")

  bool loop() const { return loop_; }
  void setLoop(bool loop);  // takes effect on the clip playing now, too
  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1

  // Starts the current clip from the beginning (cutting the one playing). No clip: nothing.
  void Play();
  // Silences the clip and every one-shot.
  void Stop();
  // Holds the clip where it is (one-shots play on); UnPause goes on from there. Play instead
  // starts the clip again from its beginning.
  void Pause();
  void UnPause();
  bool isPaused() const;
  // Fires a clip once at volume × volumeScale over whatever plays. Throws for an empty clip.
  void PlayOneShot(const AudioClipPtr& shot, float volumeScale = 1.0f);

  // Whether the clip or any one-shot still sounds.
  bool isPlaying() const;
  // Seconds into the pass of the playing (or paused) clip; 0 when it is neither.
  double time() const;

 protected:
  void OnEnable() override;
  // Also runs when the source is destroyed, which is how a destroyed source stops its sounds.
  void OnDisable() override;

 private:
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };

  bool MainSounding() const;
  void ForgetEndedOneShots();
  void Silence();
  void Emit(const char* op, const AudioClipPtr& about);

  AudioSystem* system_ = nullptr;  // set while enabled; the service outlives every scene
  std::optional<VoiceId> main_;
  std::vector<OneShot> oneShots_;
  size_t pruneOneShotsAt_ = 16;  // grows with the list, so pruning stays cheap per shot
  bool loop_ = false;
  float volume_ = 1.0f;
  bool live_ = false;  // between OnEnable and OnDisable
  bool enabledBefore_ = false;
};

}  // namespace engine
