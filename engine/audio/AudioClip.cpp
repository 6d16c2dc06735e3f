#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      samples_(std::move(samples)) {
  if (sampleRate_ <= 0)
    throw std::invalid_argument("audio clip \"" + name_ + "\": sample rate must be positive");
  if (channels_ != 1 && channels_ != 2)
    throw std::invalid_argument("audio clip \"" + name_ + "\": channels must be 1 or 2, not " +
                                std::to_string(channels_));
  if (samples_.size() % static_cast<size_t>(channels_) != 0)
    throw std::invalid_argument("audio clip \"" + name_ +
                                "\": sample count is not a whole number of frames");
}

}  // namespace engine
