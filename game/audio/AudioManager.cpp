#include "game/audio/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/PublishedInstance.h"

namespace game {
namespace {
// The picture a button shows: its target graphic's, or the image on its own object.
engine::Image* ButtonImage(engine::Button& button) {
  if (auto* image = dynamic_cast<engine::Image*>(button.targetGraphic.get())) return image;
  return button.GetComponent<engine::Image>();
}

// A paused source goes on from where it stood; any other starts its clip.
void PlayOrUnPause(engine::AudioSource& source) {
  if (source.isPaused())
    source.UnPause();
  else
    source.Play();
}

void ShowOn(engine::Button& button, const std::shared_ptr<const engine::Sprite>& sprite) {
  if (engine::Image* image = ButtonImage(button)) image->sprite = sprite;
}
}  // namespace

void AudioManager::Awake() {
  // Not the catalogue, so the catalogue's own publishing is skipped on purpose.
  if (!PublishFirstOneWins(Instance, *this)) {
    engine::Destroy(gameObject());
    return;
  }
  engine::DontDestroyOnLoad(gameObject());
}

engine::AudioSource* AudioManager::CheckNullAudioSource(engine::AudioSource* audio, bool is3D) {
  if (audio) return audio;
  // The engine mixes every source in 2D, so a 3D source differs only in its name.
  engine::GameObject& holder =
      engine::GameObject::Create(is3D ? "AudioSource3D" : "AudioSource", &gameObject());
  return &holder.AddComponent<engine::AudioSource>();
}

void AudioManager::setAudioPref(engine::AudioSource& source, const engine::AudioClipPtr& clip,
                                bool loop, float volume) {
  if (clip) source.gameObject().name = clip->name();
  source.setLoop(loop);
  source.setVolume(volume);
  source.clip = clip;
}

void AudioManager::PlaySingleBg(const engine::AudioClipPtr& clip, float v, bool loop) {
  SoundSource = CheckNullAudioSource(SoundSource.get(), false);
  if (IsMusicOn) {
    const bool sameClip = SoundSource->clip == clip;
    setAudioPref(*SoundSource, clip, loop, v);
    // A new clip starts from its beginning; the same one goes on, paused or not.
    if (SoundSource->time() == 0.0 || !sameClip)
      SoundSource->Play();
    else if (SoundSource->isPaused())
      SoundSource->UnPause();
  } else {
    setAudioPref(*SoundSource, clip, true, v);
  }
}

void AudioManager::PlaySingleSfx(const engine::AudioClipPtr& clip, float v) {
  SfxSource = CheckNullAudioSource(SfxSource.get(), false);
  if (IsSoundOn) {
    setAudioPref(*SfxSource, clip, false, v);
    if (!SfxSource->isPlaying()) SfxSource->Play();
  } else {
    setAudioPref(*SfxSource, clip, true, v);
  }
}

void AudioManager::PlayOnShot(const engine::AudioClipPtr&, float, engine::AudioSource* source) {
  if (!IsSoundOn) return;
  engine::AudioSource* player = source ? source : CheckNullAudioSource(nullptr, false);
  if (!player->isPlaying()) player->Play();
}

void AudioManager::StopSingle() {
  if (SoundSource && SoundSource->isPlaying()) SoundSource->Pause();
}

void AudioManager::StopSFx() {
  if (SfxSource) SfxSource->Stop();
}

void AudioManager::StopExtraSFx(engine::AudioSource* source) {
  if (source) source->Stop();
}

void AudioManager::ResumeBgSound() {
  if (IsSoundOn && SoundSource && !SoundSource->isPlaying()) PlayOrUnPause(*SoundSource);
}

void AudioManager::SoundToggling(engine::Button& button) {
  IsSoundOn = !IsSoundOn;
  ShowOn(button, IsSoundOn ? SoundBtnEnabledImage : SoundBtnDisabledImage);
}

void AudioManager::MusicToggling(engine::Button& button) {
  if (!IsMusicOn) {
    IsMusicOn = true;
    ShowOn(button, MusicBtnEnabledImage);
    if (SoundSource && !SoundSource->isPlaying()) PlayOrUnPause(*SoundSource);
  } else {
    IsMusicOn = false;
    ShowOn(button, MusicBtnDisabledImage);
    StopSingle();
  }
}

}  // namespace game
