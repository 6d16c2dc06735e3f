/*
 * Checks a clip's format and holds its samples, either given at construction or made on demand.
 * Both constructors reject a bad format at once, while a maker's sample count can be checked only
 * after it has run. Make publishes the samples through ready_, which lets readers see from any
 * thread whether they are there.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {
namespace {

void CheckFormat(const std::string& name, int sampleRate, int channels) {
  if (sampleRate <= 0)
    throw std::invalid_argument("audio clip \"" + name + "\": sample rate must be positive");
  if (channels != 1 && channels != 2)
    throw std::invalid_argument("audio clip \"" + name + "\": channels must be 1 or 2, not " +
                                std::to_string(channels));
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      frames_(0),
      samples_(std::move(samples)),
      ready_(true) {
  // Must come before the division below, which a channel count of 0 would break; frames_ stays 0
  // until then.
  CheckFormat(name_, sampleRate_, channels_);
  // Stereo data with 5 samples is refused, as the last frame would lack its right half.
  if (samples_.size() % static_cast<size_t>(channels_) != 0)
    throw std::invalid_argument("audio clip \"" + name_ +
                                "\": sample count is not a whole number of frames");
  frames_ = samples_.size() / static_cast<size_t>(channels_);
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, size_t frames, Maker make)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      frames_(frames),
      make_(std::move(make)) {
  CheckFormat(name_, sampleRate_, channels_);
  if (!make_) throw std::invalid_argument("audio clip \"" + name_ + "\": no maker for its samples");
}

void AudioClip::Make() const {
  if (ready()) return;
  // A maker that throws leaves the flag unset, so the next caller tries again.
  std::call_once(made_, [this] {
    std::vector<int16_t> made = make_();
    const size_t expected = frames_ * static_cast<size_t>(channels_);
    // Checked before anything is stored, so a wrong count leaves the maker in place for another
    // try. A stereo clip of 100 frames must get 200 samples.
    if (made.size() != expected)
      throw std::logic_error("audio clip \"" + name_ + "\": made " + std::to_string(made.size()) +
                             " samples where its length says " + std::to_string(expected));
    samples_ = std::move(made);
    make_ = nullptr;  // what the maker holds is not needed again
    // Stored last and with release order: a thread that sees ready() return true also sees the
    // finished samples_.
    ready_.store(true, std::memory_order_release);
  });
}

}  // namespace engine
