/*
 * Plays the game's sounds through two audio sources that Awake adds to the manager's own object,
 * one for music and one for effects. Every use of a source is guarded, so a request made before
 * Awake plays nothing. Switches and volumes are kept in fields and pushed to the sources at once,
 * but only the master flag reaches the settings store, and only through PersistSetting.
 */
#include "game/audio/SoundManager.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "engine/services/Log.h"
#include "engine/services/Settings.h"

namespace game {
namespace {
// Awake reads this text back through ParseFlag, so both must agree on the two words.
const char* FlagText(bool value) {
  return value ? "True" : "False";
}

// "True" or "False" in any letter case, blanks around allowed; anything else names no flag.
std::optional<bool> ParseFlag(std::string text) {
  // The character functions need a non-negative value, hence unsigned char; a plain negative char
  // would be undefined behaviour.
  auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
  // base() of the reverse search points just past the last non-blank, so "True  " is cut to
  // "True". Text of blanks alone is already empty here.
  text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}
}  // namespace

void SoundManager::Awake() {
  auto& effects = gameObject().AddComponent<engine::AudioSource>();
  effects.channel = kEffectsChannel;
  _FGAudioSource = &effects;
  auto& music = gameObject().AddComponent<engine::AudioSource>();
  music.channel = kMusicChannel;
  _BGAudioSource = &music;

  // The field's own value is the fallback, so sound stays on when nothing is stored; unreadable
  // text leaves it unchanged too.
  const std::string stored = engine::PlayerPrefs::GetString(kSettingsKey, FlagText(_soundEnabled));
  if (std::optional<bool> flag = ParseFlag(stored)) _soundEnabled = *flag;
}

void SoundManager::PlayEffect(const engine::AudioClipPtr& _clip) {
  if (!_soundEnabled || !_clip || !_FGAudioSource) return;
  // A one-shot does not take the source's clip slot, which lets effects overlap; PlayVocal sets
  // the clip and so cuts off the one before.
  _FGAudioSource->PlayOneShot(_clip, 1.0f);
}

void SoundManager::PlayBackgroundMusic(const engine::AudioClipPtr& _clip) {
  if (!_soundEnabled || !_clip || !_BGAudioSource) return;
  _BGAudioSource->clip = _clip;
  _BGAudioSource->setLoop(true);
  _BGAudioSource->Play();
}

void SoundManager::StopBackgroundMusic(const engine::AudioClipPtr& _clip) {
  if (!_soundEnabled || !_clip || !_BGAudioSource) return;
  _BGAudioSource->clip = _clip;
  _BGAudioSource->setLoop(true);
  _BGAudioSource->Stop();
}

void SoundManager::PlayVocal(const engine::AudioClipPtr& _clip) {
  if (!_soundEnabled || !_clip || !_FGAudioSource) return;
  _FGAudioSource->Stop();
  _FGAudioSource->clip = _clip;
  _FGAudioSource->Play();
}

void SoundManager::PlayEffect(const engine::AudioClipPtr& _clip, bool status) {
  if (!_FGAudioSource) return;
  _FGAudioSource->clip = _clip;
  // With status true the clip repeats until the channel is stopped or given another clip.
  _FGAudioSource->setLoop(status);
  _FGAudioSource->Play();
}

void SoundManager::StopEffect(const engine::AudioClipPtr&) {
  if (_FGAudioSource) _FGAudioSource->Stop();
}

bool SoundManager::IsEffectsPlaying() const {
  return _FGAudioSource && _FGAudioSource->isPlaying();
}

void SoundManager::Play() {
  // Tested here only for the warning; with the master flag off, PlayBackgroundMusic returns
  // silently.
  if (!_defaultBGClip) {
    engine::Log::Warning("Default Audio Clip is required for SoundManager ");
    return;
  }
  PlayBackgroundMusic(_defaultBGClip);
}

void SoundManager::PersistSetting() {
  // Every write of the settings store is on disk before it returns.
  engine::PlayerPrefs::SetString(kSettingsKey, FlagText(_soundEnabled));
}

// Pause and Resume come through here. The new value is lost at the end of the run unless
// PersistSetting follows.
void SoundManager::EnableSounds(bool value) {
  _soundEnabled = value;
  if (_BGAudioSource) _BGAudioSource->setEnabled(value);
  if (_FGAudioSource) _FGAudioSource->setEnabled(value);
}

void SoundManager::MusicEnabled(bool value) {
  // No play request tests this field; the silence comes from disabling the source below.
  _musicEnabled = value;
  if (_BGAudioSource) _BGAudioSource->setEnabled(value);
}

void SoundManager::EffectsEnabled(bool value) {
  _effectEnabled = value;
  if (_FGAudioSource) _FGAudioSource->setEnabled(value);
}

void SoundManager::MusicVolume(float value) {
  // The field is limited only from below, the source on both sides: 1.5 is stored as 1.5 but plays
  // at 1.0, and -0.2 becomes 0 in both.
  _musicVolume = std::max(value, 0.0f);
  if (_BGAudioSource) _BGAudioSource->setVolume(std::clamp(_musicVolume, 0.0f, 1.0f));
}

void SoundManager::EffectsVolume(float value) {
  // Same rule as for the music volume, applied to the effects source.
  _effectsVolume = std::max(value, 0.0f);
  if (_FGAudioSource) _FGAudioSource->setVolume(std::clamp(_effectsVolume, 0.0f, 1.0f));
}

}  // namespace game
