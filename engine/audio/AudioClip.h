#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// A sound: interleaved signed 16-bit PCM. Immutable once made, so one clip can be shared by any
// number of sources and voices (hold it as std::shared_ptr<const AudioClip>).
//
// A clip can also be made on first need: its length is known at once (sources and the recorder
// time voices by it) and its samples come from a maker, run once by whichever thread first asks
// for them; other threads asking meanwhile wait. The mixer asks only for ready clips, so a frame
// never waits for a sound to be made.
class AudioClip {
 public:
  static constexpr int kDefaultSampleRate = 44100;
  using Maker = std::function<std::vector<int16_t>()>;

  // Throws std::invalid_argument for a sample rate <= 0, a channel count other than 1 or 2, or
  // sample data that is not a whole number of frames.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);
  // A clip of `frames` frames whose samples `make` returns. Throws as above for the rate and the
  // channels, and for an empty maker.
  AudioClip(std::string name, int sampleRate, int channels, size_t frames, Maker make);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  size_t frames() const { return frames_; }
  double lengthSeconds() const { return static_cast<double>(frames_) / sampleRate_; }

  // Whether the samples are there: always for a clip made with them.
  bool ready() const { return ready_.load(std::memory_order_acquire); }
  // Makes the samples now unless they are made; waits while another thread makes them. Throws
  // what the maker throws, and std::logic_error when it returns another length than declared.
  void Make() const;
  // The samples, made first if they are not yet.
  const std::vector<int16_t>& samples() const {
    Make();
    return samples_;
  }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  size_t frames_;
  mutable Maker make_;
  mutable std::once_flag made_;
  mutable std::vector<int16_t> samples_;
  mutable std::atomic<bool> ready_{false};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
