#include "engine/audio/AudioSystem.h"

#include <stdexcept>

#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Runtime.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

std::unique_ptr<SdlMixerBackend> OpenMixer(const Runtime& runtime) {
  if (runtime.headless()) return nullptr;
  try {
    return std::make_unique<SdlMixerBackend>();
  } catch (const std::runtime_error& failure) {
    Log::Warning(std::string(failure.what()) + "; playing without sound");
    return nullptr;
  }
}

}  // namespace

AudioSystem::AudioSystem(Runtime& runtime)
    : recorder_([&runtime] { return runtime.clock().realTime; }), mixer_(OpenMixer(runtime)) {}

AudioSystem::~AudioSystem() = default;

VoiceId AudioSystem::StartVoice(const AudioClipPtr& clip, float volume, bool loop) {
  const VoiceId voice = ++lastVoice_;
  recorder_.Start(voice, clip, volume, loop);
  if (mixer_) mixer_->Start(voice, clip, volume, loop);
  return voice;
}

void AudioSystem::StopVoice(VoiceId voice) {
  recorder_.Stop(voice);
  if (mixer_) mixer_->Stop(voice);
}

void AudioSystem::SetVoiceVolume(VoiceId voice, float volume) {
  recorder_.SetVolume(voice, volume);
  if (mixer_) mixer_->SetVolume(voice, volume);
}

void AudioSystem::SetVoiceLoop(VoiceId voice, bool loop) {
  recorder_.SetLoop(voice, loop);
  if (mixer_) mixer_->SetLoop(voice, loop);
}

void AudioSystem::PauseVoice(VoiceId voice) {
  recorder_.Pause(voice);
  if (mixer_) mixer_->Pause(voice);
}

void AudioSystem::ResumeVoice(VoiceId voice) {
  recorder_.Resume(voice);
  if (mixer_) mixer_->Resume(voice);
}

void AudioSystem::EndOfFrame() {
  recorder_.Update();
  if (mixer_) mixer_->Update();
}

}  // namespace engine
