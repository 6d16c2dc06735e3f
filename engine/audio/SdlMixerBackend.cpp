/*
 * Plays voices on SDL2_mixer channels. Start converts the clip once into the device's format,
 * picks an idle channel and notes there which voice took it; later calls act only while that note
 * still names their voice. Calls for unknown voices do nothing. Update has to run regularly: it
 * restarts voices switched to looping, then drops ended voices, then frees chunks whose clips
 * nobody else holds.
 */
#include "engine/audio/SdlMixerBackend.h"

#include "engine/audio/MixerLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr int kChunkFrames = 1024;

std::runtime_error SdlFailure(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

int MixerVolume(float volume) {
  // Levels outside 0..1 are clamped first; 0.5 becomes half of MIX_MAX_VOLUME.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlMixerBackend::SdlMixerBackend(int initialChannels) : mix_(MixerLibrary::Get()) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw SdlFailure("cannot start SDL audio");
  if (mix_.OpenAudio(AudioClip::kDefaultSampleRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
    // The error text is copied before the subsystem shuts down, as that may change what
    // SDL_GetError returns.
    std::runtime_error failure = SdlFailure("cannot open the audio device");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw failure;
  }
  // The device may open with another rate or channel count than requested, so ChunkFor converts to
  // what is reported here.
  mix_.QuerySpec(&frequency_, &format_, &deviceChannels_);
  mix_.AllocateChannels(std::max(initialChannels, 1));
  channelVoice_.assign(static_cast<size_t>(allocatedChannels()), 0);
}

SdlMixerBackend::~SdlMixerBackend() {
  // Channels read straight from the chunks' sample buffers, so they are halted before any chunk is
  // freed.
  mix_.HaltChannel(-1);
  for (auto& [key, c] : chunks_) mix_.FreeChunk(c.chunk);
  mix_.CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClipPtr& clip) {
  // The clip's address can serve as the key because the entry holds the clip: the address cannot
  // pass to another clip while the entry exists.
  if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;

  SDL_AudioCVT cvt;
  int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()),
                                clip->sampleRate(), format_, static_cast<Uint8>(deviceChannels_),
                                frequency_);
  if (built < 0) throw SdlFailure("cannot convert clip \"" + clip->name() + "\"");
  const auto& samples = clip->samples();
  const size_t bytes = samples.size() * sizeof(int16_t);
  // SDL converts in place, so the buffer must have room for the largest intermediate size, which
  // is len_mult times the input.
  Chunk entry{clip, std::vector<uint8_t>(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1))),
              nullptr};
  std::memcpy(entry.pcm.data(), samples.data(), bytes);
  size_t converted = bytes;
  if (cvt.needed) {
    cvt.buf = entry.pcm.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0)
      throw SdlFailure("cannot convert clip \"" + clip->name() + "\"");
    converted = static_cast<size_t>(cvt.len_cvt);
  }
  entry.pcm.resize(converted);
  // The chunk only points at these samples. The vector must not be resized from here on; moving
  // the entry into the map is fine, since a moved vector keeps its buffer.
  entry.chunk = mix_.QuickLoad_RAW(entry.pcm.data(), static_cast<Uint32>(converted));
  if (!entry.chunk) throw SdlFailure("cannot load clip \"" + clip->name() + "\"");
  return chunks_.emplace(clip.get(), std::move(entry)).first->second.chunk;
}

bool SdlMixerBackend::OwnsChannel(VoiceId voice, const Voice& v) const {
  // Channels are reused, so a voice that ended earlier may still name a channel that now plays
  // another one. Without this check, stopping the old voice would silence the new one.
  return v.channel >= 0 && channelVoice_[static_cast<size_t>(v.channel)] == voice;
}

int SdlMixerBackend::FreeChannel() {
  const int count = allocatedChannels();
  for (int ch = 0; ch < count; ++ch) {
    // SDL2_mixer counts a paused channel as playing, so a paused voice does not lose its channel
    // here.
    if (mix_.Playing(ch)) continue;
    // A voice switched to looping keeps its channel until Update starts it again.
    auto owner = voices_.find(channelVoice_[static_cast<size_t>(ch)]);
    if (owner != voices_.end() && owner->second.loop) continue;
    return ch;
  }
  // With all of 32 channels taken this grows to 64 and returns 32, the first of the new ones.
  mix_.AllocateChannels(count * 2);
  channelVoice_.resize(static_cast<size_t>(allocatedChannels()), 0);
  return count;
}

void SdlMixerBackend::Start(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop) {
  Mix_Chunk* chunk = ChunkFor(clip);
  const int channel = FreeChannel();
  // The channel's previous voice has ended but may not have been dropped by Update yet.
  voices_.erase(channelVoice_[static_cast<size_t>(channel)]);
  channelVoice_[static_cast<size_t>(channel)] = voice;
  // The volume goes on the channel before the chunk, so no buffer plays at the previous level.
  mix_.Volume(channel, MixerVolume(volume));
  if (mix_.PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
    throw SdlFailure("cannot play clip \"" + clip->name() + "\"");
  // Stored only after the channel has started: if playing fails, no voice claims the channel and
  // FreeChannel can hand it out again.
  voices_[voice] = Voice{clip, chunk, channel, SDL_GetTicks64(), loop, loop};
}

void SdlMixerBackend::Stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (OwnsChannel(voice, it->second)) mix_.HaltChannel(it->second.channel);
  voices_.erase(it);
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it != voices_.end() && OwnsChannel(voice, it->second))
    mix_.Volume(it->second.channel, MixerVolume(volume));
}

void SdlMixerBackend::SetLoop(VoiceId voice, bool loop) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !OwnsChannel(voice, it->second)) return;
  Voice& v = it->second;
  if (loop == v.loop) return;
  v.loop = loop;
  // A chunk that plays once is started again by Update when it ends.
  if (!v.channelRepeats) return;
  if (loop) {
    mix_.ExpireChannel(v.channel, -1);  // undo an earlier switch-off
    return;
  }
  // The mixer cannot change the repeat count of a playing chunk: halt it where the pass ends.
  const double lengthMs = v.clip->lengthSeconds() * 1000.0;
  const double elapsedMs = static_cast<double>(SDL_GetTicks64() - v.startTicks);
  // For a 2000 ms clip, 4500 ms after its start, the pass is 500 ms in and 1500 ms are left.
  const double leftMs = lengthMs - std::fmod(elapsedMs, lengthMs);
  // At least 1 ms, because an expiry of 0 would set no limit and the chunk would go on repeating.
  mix_.ExpireChannel(v.channel, std::max(1, static_cast<int>(std::lround(leftMs))));
}

void SdlMixerBackend::Pause(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !OwnsChannel(voice, it->second) || it->second.pausedTicks) return;
  mix_.Pause(it->second.channel);
  // Zero means not paused, so a pause at tick 0 is stored as 1.
  it->second.pausedTicks = std::max<uint64_t>(SDL_GetTicks64(), 1);
}

void SdlMixerBackend::Resume(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !OwnsChannel(voice, it->second) || !it->second.pausedTicks) return;
  Voice& v = it->second;
  mix_.Resume(v.channel);
  v.startTicks += SDL_GetTicks64() - v.pausedTicks;  // the pass's end moves by the pause
  v.pausedTicks = 0;
}

void SdlMixerBackend::RestartVoicesSwitchedToLoop() {
  for (auto& [id, v] : voices_) {
    if (!v.loop || !OwnsChannel(id, v) || mix_.Playing(v.channel)) continue;
    mix_.PlayChannel(v.channel, v.chunk, -1);
    v.channelRepeats = true;
    // The repeating run starts now, so SetLoop must measure its passes from here.
    v.startTicks = SDL_GetTicks64();
  }
}

void SdlMixerBackend::ForgetEndedVoices() {
  std::erase_if(voices_, [&](const auto& entry) {
    const Voice& v = entry.second;
    return !OwnsChannel(entry.first, v) || !mix_.Playing(v.channel);
  });
}

void SdlMixerBackend::ForgetUnusedChunks() {
  std::erase_if(chunks_, [this](auto& entry) {
    // Only the cache holds the clip, so no voice can be playing its chunk.
    if (entry.second.clip.use_count() > 1) return false;
    mix_.FreeChunk(entry.second.chunk);
    return true;
  });
}

void SdlMixerBackend::Update() {
  // The order matters. A voice switched to looping whose chunk has just ended would be dropped if
  // it were not restarted first, and voices hold their clips, so they must go before the unused
  // chunks are looked for.
  RestartVoicesSwitchedToLoop();
  ForgetEndedVoices();
  ForgetUnusedChunks();
}

void SdlMixerBackend::ForgetThreadState() {
  SDL_TLSCleanup();
}

int SdlMixerBackend::allocatedChannels() const {
  // Asking for -1 channels changes nothing and returns the current number.
  return mix_.AllocateChannels(-1);
}

int SdlMixerBackend::playingChannels() const {
  return mix_.Playing(-1);
}

}  // namespace engine
