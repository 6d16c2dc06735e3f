/*
 * Hands out voice ids and passes voice calls on to the recorder, which hears about every voice,
 * and to the mixer, once there is one. The sound device is opened on another thread, so voices
 * asked for meanwhile wait in pending_ with their latest volume, loop and pause settings.
 * EndOfFrame starts the opening, takes over the mixer when it is done and then starts waiting
 * voices whose clips are ready.
 */
#include "engine/audio/AudioSystem.h"

#include <chrono>
#include <stdexcept>

#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Runtime.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

// Runs on the opening thread.
std::unique_ptr<SdlMixerBackend> OpenMixer() {
  std::unique_ptr<SdlMixerBackend> mixer;
  try {
    mixer = std::make_unique<SdlMixerBackend>();
  } catch (const std::runtime_error& failure) {
    // Failure to open is no error for the game: the null mixer returned here means playing on
    // without sound.
    Log::Warning(std::string(failure.what()) + "; playing without sound");
  }
  SdlMixerBackend::ForgetThreadState();
  return mixer;
}

}  // namespace

AudioSystem::AudioSystem(Runtime& runtime)
    : recorder_([&runtime] { return runtime.clock().realTime; }),
      deviceToCome_(!runtime.headless()) {}

// The opening thread must be done before SDL goes away.
AudioSystem::~AudioSystem() {
  if (opening_.valid()) opening_.wait();
}

AudioSystem::PendingVoice* AudioSystem::Pending(VoiceId voice) {
  auto it = pending_.find(voice);
  return it == pending_.end() ? nullptr : &it->second;
}

VoiceId AudioSystem::StartVoice(const AudioClipPtr& clip, float volume, bool loop) {
  const VoiceId voice = ++lastVoice_;
  recorder_.Start(voice, clip, volume, loop);
  // A voice goes straight to the mixer if its samples are there. It waits if they are still to be
  // made or the device is still to come; without a device it exists in the recorder alone.
  if (mixer_ && clip->ready())
    mixer_->Start(voice, clip, volume, loop);
  else if (mixer_ || deviceOpening())
    pending_[voice] = PendingVoice{clip, volume, loop, false};
  return voice;
}

void AudioSystem::StopVoice(VoiceId voice) {
  recorder_.Stop(voice);
  if (mixer_) mixer_->Stop(voice);
  // Erased as well, or a voice stopped while waiting would start later.
  pending_.erase(voice);
}

void AudioSystem::SetVoiceVolume(VoiceId voice, float volume) {
  recorder_.SetVolume(voice, volume);
  if (mixer_) mixer_->SetVolume(voice, volume);
  if (PendingVoice* v = Pending(voice)) v->volume = volume;
}

void AudioSystem::SetVoiceLoop(VoiceId voice, bool loop) {
  recorder_.SetLoop(voice, loop);
  if (mixer_) mixer_->SetLoop(voice, loop);
  if (PendingVoice* v = Pending(voice)) v->loop = loop;
}

void AudioSystem::PauseVoice(VoiceId voice) {
  recorder_.Pause(voice);
  if (mixer_) mixer_->Pause(voice);
  if (PendingVoice* v = Pending(voice)) v->paused = true;
}

void AudioSystem::ResumeVoice(VoiceId voice) {
  recorder_.Resume(voice);
  if (mixer_) mixer_->Resume(voice);
  if (PendingVoice* v = Pending(voice)) v->paused = false;
}

void AudioSystem::StartOpening() {
  // The async policy matters: a deferred task would never report ready to the poll in EndOfFrame.
  // The valid() check keeps a second opening from being launched.
  if (deviceToCome_ && !opening_.valid()) opening_ = std::async(std::launch::async, OpenMixer);
}

void AudioSystem::WaitForDevice() {
  if (!deviceOpening()) return;
  StartOpening();
  opening_.wait();
  TakeOverDevice();
}

// Unlike WaitForDevice, this does not start an opening; it waits for one already under way.
void AudioSystem::FinishOpening() {
  if (!opening_.valid()) return;
  opening_.wait();
  TakeOverDevice();
}

void AudioSystem::TakeOverDevice() {
  // get() empties the future, so clearing deviceToCome_ is what keeps StartOpening from opening
  // the device again.
  mixer_ = opening_.get();
  deviceToCome_ = false;
  if (mixer_)
    StartReadyVoices();
  else
    pending_.clear();
}

// Voices that waited play now, whole, even if the recorder has them as over: late is better
// than lost. They start in the order they were asked for.
void AudioSystem::StartReadyVoices() {
  for (auto it = pending_.begin(); it != pending_.end();) {
    const PendingVoice& v = it->second;
    if (!v.clip->ready()) {
      ++it;
      continue;
    }
    mixer_->Start(it->first, v.clip, v.volume, v.loop);
    // A voice starts out playing, so one that was paused while it waited is paused right after its
    // start.
    if (v.paused) mixer_->Pause(it->first);
    it = pending_.erase(it);
  }
}

void AudioSystem::EndOfFrame() {
  recorder_.Update();
  StartOpening();
  // A wait of zero seconds just polls, so the frame does not stall while the device opens.
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    TakeOverDevice();
  if (!mixer_) return;
  // Runs each frame, as clips of waiting voices may become ready long after the device did.
  StartReadyVoices();
  mixer_->Update();
}

}  // namespace engine
