#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace game {

// All of the game's sound: a music channel that loops one clip at a time and an effects channel
// on which short clips overlap. The master flag (stored under "sounds_settings_key") gates every
// play request; the music and effects switches each silence their own channel. Made by the first
// SoundManager::Instance() request, and lives for the whole run.
class SoundManager : public Singleton<SoundManager> {
  ENGINE_COMPONENT(SoundManager)

 public:
  static constexpr const char* kSettingsKey = "sounds_settings_key";
  static constexpr const char* kMusicChannel = "music";
  static constexpr const char* kEffectsChannel = "effects";

  // Each fires `_clip` once on the effects channel, over whatever plays there.
  void PlayEffect(const engine::AudioClipPtr& _clip);
  // Loops `_clip` on the music channel from its start.
  void PlayBackgroundMusic(const engine::AudioClipPtr& _clip);
  // Makes `_clip` the music channel's looping clip and stops the channel.
  void StopBackgroundMusic(const engine::AudioClipPtr& _clip);
  // Replaces whatever the effects channel plays by `_clip`.
  void PlayVocal(const engine::AudioClipPtr& _clip);
  // Plays `_clip` on the effects channel, looping when `status`, whatever the master flag says.
  void PlayEffect(const engine::AudioClipPtr& _clip, bool status);
  void StopEffect(const engine::AudioClipPtr& _clip);
  bool IsEffectsPlaying() const;

  // Plays the default clip as music; warns when there is none.
  void Play();
  void Pause() { EnableSounds(false); }
  void Resume() { EnableSounds(true); }
  void PersistSetting();

  // Properties: the one-argument forms write.
  bool EnableSounds() const { return _soundEnabled; }
  void EnableSounds(bool value);
  bool MusicEnabled() const { return _musicEnabled; }
  void MusicEnabled(bool value);
  bool EffectsEnabled() const { return _effectEnabled; }
  void EffectsEnabled(bool value);
  void MusicVolume(float value);
  void EffectsVolume(float value);
  const engine::AudioClipPtr& DefaultBGClip() const { return _defaultBGClip; }
  void DefaultBGClip(engine::AudioClipPtr clip) { _defaultBGClip = std::move(clip); }

  // The channels, as tests and tools look at them.
  engine::AudioSource* musicChannel() const { return _BGAudioSource.get(); }
  engine::AudioSource* effectsChannel() const { return _FGAudioSource.get(); }
  float storedMusicVolume() const { return _musicVolume; }
  float storedEffectsVolume() const { return _effectsVolume; }

 protected:
  void Awake() override;

 private:
  engine::AudioClipPtr _defaultBGClip;
  bool _soundEnabled = true;
  bool _effectEnabled = true;
  bool _musicEnabled = true;
  engine::Ref<engine::AudioSource> _BGAudioSource;
  engine::Ref<engine::AudioSource> _FGAudioSource;
  float _effectsVolume = 0.0f;
  float _musicVolume = 0.0f;
};

}  // namespace game
