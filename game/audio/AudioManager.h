#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/audio/AudioClipsSource.h"
#include "game/core/RunScope.h"

namespace game {

// A self-contained player of one background sound and one effect, with sound and music toggles
// for buttons. It carries the catalogue's clip fields but is not the catalogue. The first one
// publishes itself and survives scene changes; later ones remove their objects.
class AudioManager : public AudioClipsSource {
  ENGINE_COMPONENT(AudioManager)

 public:
  static inline engine::Ref<AudioManager> Instance;
  // Both on at the start of every run.
  static inline RunLocal<bool> IsSoundOn{true};
  static inline RunLocal<bool> IsMusicOn{true};

  std::shared_ptr<const engine::Sprite> SoundBtnEnabledImage;
  std::shared_ptr<const engine::Sprite> SoundBtnDisabledImage;
  std::shared_ptr<const engine::Sprite> MusicBtnEnabledImage;
  std::shared_ptr<const engine::Sprite> MusicBtnDisabledImage;
  engine::Ref<engine::AudioSource> SfxSource;
  engine::Ref<engine::AudioSource> SoundSource;

  // `audio` when it is set, else a new source on a child of this object.
  engine::AudioSource* CheckNullAudioSource(engine::AudioSource* audio, bool is3D);
  void setAudioPref(engine::AudioSource& source, const engine::AudioClipPtr& clip, bool loop,
                    float volume);
  void PlaySingleBg(const engine::AudioClipPtr& clip, float v, bool loop);
  void PlaySingleSfx(const engine::AudioClipPtr& clip, float v);
  void PlayOnShot(const engine::AudioClipPtr& clip, float v, engine::AudioSource* source);
  void StopSingle();
  void StopSFx();
  void StopExtraSFx(engine::AudioSource* source);
  void ResumeBgSound();
  void SoundToggling(engine::Button& button);
  void MusicToggling(engine::Button& button);

 protected:
  void Awake() override;
};

}  // namespace game
