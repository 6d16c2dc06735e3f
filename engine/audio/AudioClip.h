#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound: interleaved signed 16-bit PCM. Immutable once made, so one clip can be shared by any
// number of sources and voices (hold it as std::shared_ptr<const AudioClip>).
class AudioClip {
 public:
  static constexpr int kDefaultSampleRate = 44100;

  // Throws std::invalid_argument for a sample rate <= 0, a channel count other than 1 or 2, or
  // sample data that is not a whole number of frames.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  size_t frames() const { return samples_.size() / static_cast<size_t>(channels_); }
  double lengthSeconds() const { return static_cast<double>(frames()) / sampleRate_; }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<int16_t> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
