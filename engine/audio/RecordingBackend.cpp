/*
 * Simulates playback with clock arithmetic alone. Start turns a clip's length into a start and an
 * end time; the later calls move those times, and the queries compare them with the current time,
 * so a voice ends without any call being made. Update only drops entries whose end has passed. The
 * event list is separate from the voices and only grows.
 */
#include "engine/audio/RecordingBackend.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {
constexpr double kForever = std::numeric_limits<double>::infinity();
}

RecordingBackend::RecordingBackend(std::function<double()> now) : now_(std::move(now)) {}

void RecordingBackend::Start(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop) {
  const double start = now_();
  const double length = clip->lengthSeconds();
  // An empty clip has nothing to repeat, looping or not.
  const double end = length <= 0.0 ? start : (loop ? kForever : start + length);
  voices_[voice] = Voice{clip, volume, start, end, std::nullopt};
}

void RecordingBackend::Stop(VoiceId voice) {
  voices_.erase(voice);
}

void RecordingBackend::SetVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void RecordingBackend::SetLoop(VoiceId voice, bool loop) {
  auto it = voices_.find(voice);
  // An empty clip ends at its start and so never counts as sounding; past this check the length is
  // above zero and can be divided by.
  if (it == voices_.end() || !IsSounding(voice)) return;
  Voice& v = it->second;
  if (loop) {
    v.end = kForever;
    return;
  }
  // The pass under way plays to its end.
  const double length = v.clip->lengthSeconds();
  // A 2 s clip started at 10 and switched off at 15 has begun floor(5 / 2) + 1 = 3 passes, so it
  // ends at 10 + 3 * 2 = 16.
  const double passesBegun = std::floor((now_() - v.start) / length) + 1.0;
  v.end = v.start + passesBegun * length;
}

void RecordingBackend::Pause(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !IsSounding(voice)) return;
  it->second.pausedAt = now_();
}

// The voice goes on from where it stood: its start and end move by the time it was paused.
void RecordingBackend::Resume(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.pausedAt) return;
  Voice& v = it->second;
  const double held = now_() - *v.pausedAt;
  v.start += held;
  // A looping voice stays endless, since infinity plus the pause is still infinity.
  v.end += held;
  v.pausedAt.reset();
}

void RecordingBackend::Update() {
  const double now = now_();
  // A paused voice is kept even when the clock has passed its end, because that end is only moved
  // on when Resume runs.
  std::erase_if(voices_, [&](const auto& entry) {
    return !entry.second.pausedAt && entry.second.end <= now;
  });
}

const RecordingBackend::Voice* RecordingBackend::SoundingVoice(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.pausedAt || it->second.end <= now_()) return nullptr;
  return &it->second;
}

bool RecordingBackend::IsPaused(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.pausedAt.has_value();
}

bool RecordingBackend::IsSounding(VoiceId voice) const {
  return SoundingVoice(voice) != nullptr;
}

double RecordingBackend::Position(VoiceId voice) const {
  if (auto it = voices_.find(voice); it != voices_.end() && it->second.pausedAt)
    return std::fmod(*it->second.pausedAt - it->second.start, it->second.clip->lengthSeconds());
  const Voice* v = SoundingVoice(voice);
  return v ? std::fmod(now_() - v->start, v->clip->lengthSeconds()) : 0.0;
}

float RecordingBackend::Volume(VoiceId voice) const {
  const Voice* v = SoundingVoice(voice);
  return v ? v->volume : 0.0f;
}

std::vector<VoiceId> RecordingBackend::SoundingVoices() const {
  std::vector<VoiceId> out;
  const double now = now_();
  for (const auto& [id, v] : voices_)
    if (v.end > now) out.push_back(id);
  return out;
}

void RecordingBackend::Record(AudioEvent event) {
  events_.push_back(std::move(event));
}

AudioEventPage RecordingBackend::EventsSince(size_t since) const {
  AudioEventPage page;
  // Passing this back as the next `since` yields only newer events; a `since` at or past the end
  // gives an empty page.
  page.next = events_.size();
  if (since < events_.size())
    page.events.assign(events_.begin() + static_cast<std::ptrdiff_t>(since), events_.end());
  return page;
}

}  // namespace engine
