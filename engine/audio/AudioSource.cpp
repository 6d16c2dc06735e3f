/*
 * Turns play requests on a source into voices of the AudioSystem and records an event for what it
 * did. main_ is the voice of the current clip and oneShots_ holds those fired over it; both keep
 * ids of voices that may have ended by themselves, so the system is asked whether they still
 * sound. live_ guards the calls that need system_, which is set on the first enable.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
float ClampVolume(float v) {
  return v > 0.0f ? std::min(v, 1.0f) : 0.0f;  // NaN ends up silent, too
}
}  // namespace

void AudioSource::setLoop(bool loop) {
  if (loop == loop_) return;
  loop_ = loop;
  if (!MainSounding()) return;
  system_->SetVoiceLoop(*main_, loop);
  // Switching looping on is recorded; switching it off is not.
  if (loop) Emit("loop", clip);
}

void AudioSource::setVolume(float volume) {
  volume_ = ClampVolume(volume);
  if (!live_) return;
  if (main_) system_->SetVoiceVolume(*main_, volume_);
  // Each one-shot keeps its own scale, so the balance holds when the source's volume changes: a
  // shot at scale 0.8 goes to 0.4 when the volume becomes 0.5.
  for (const OneShot& shot : oneShots_)
    system_->SetVoiceVolume(shot.voice, ClampVolume(volume_ * shot.volumeScale));
}

void AudioSource::Play() {
  if (!live_ || !clip) return;
  // The old voice is stopped first, because main_ is about to be overwritten and its id would be
  // lost.
  if (main_) system_->StopVoice(*main_);
  main_ = system_->StartVoice(clip, volume_, loop_);
  Emit("play", clip);
}

void AudioSource::Stop() {
  if (!live_) return;
  Silence();
  Emit("stop", clip);
}

void AudioSource::Pause() {
  if (!MainSounding()) return;
  system_->PauseVoice(*main_);
  Emit("pause", clip);
}

void AudioSource::UnPause() {
  if (!isPaused()) return;
  system_->ResumeVoice(*main_);
  Emit("unpause", clip);
}

bool AudioSource::isPaused() const {
  return live_ && main_ && system_->IsPaused(*main_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) {
  if (!shot)
    throw std::invalid_argument("AudioSource on \"" + gameObject().name +
                                "\": PlayOneShot needs a clip");
  if (!live_) return;
  ForgetEndedOneShots();
  // The unclamped scale is stored, so later volume changes start from the requested value and not
  // from a clamped product.
  oneShots_.push_back(
      {system_->StartVoice(shot, ClampVolume(volume_ * volumeScale), false), volumeScale});
  Emit("oneshot", shot);
}

bool AudioSource::isPlaying() const {
  if (MainSounding()) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&](const OneShot& shot) { return system_->IsSounding(shot.voice); });
}

double AudioSource::time() const {
  return MainSounding() || isPaused() ? system_->Position(*main_) : 0.0;
}

void AudioSource::OnEnable() {
  system_ = &Runtime::current().service<AudioSystem>();
  live_ = true;
  // The first enable records no "enable" event, just the "play" that follows if there is a clip.
  if (enabledBefore_) Emit("enable", clip);
  enabledBefore_ = true;
  Play();
}

void AudioSource::OnDisable() {
  // A source that is going away reports only that its sound stopped.
  if (destroyed()) {
    // Asked before Silence and before live_ is cleared, since either would make the clip count as
    // not playing.
    if (isPlaying()) Emit("stop", clip);
  } else {
    Emit("disable", clip);
  }
  Silence();
  live_ = false;
}

bool AudioSource::MainSounding() const {
  return live_ && main_ && system_->IsSounding(*main_);
}

void AudioSource::ForgetEndedOneShots() {
  if (oneShots_.size() < pruneOneShotsAt_) return;
  std::erase_if(oneShots_, [&](const OneShot& shot) { return !system_->IsSounding(shot.voice); });
  // The next pruning waits until the list has doubled: 20 shots still sounding set the mark to 40,
  // while 3 set it to the minimum of 16. Scanning at every shot would cost more as the list grows.
  pruneOneShotsAt_ = std::max<size_t>(16, 2 * oneShots_.size());
}

void AudioSource::Silence() {
  if (main_) system_->StopVoice(*main_);
  for (const OneShot& shot : oneShots_) system_->StopVoice(shot.voice);
  main_.reset();
  oneShots_.clear();
}

void AudioSource::Emit(const char* op, const AudioClipPtr& about) {
  system_->Record({channel, op, about ? about->name() : std::string(), gameObject().name});
}

}  // namespace engine
