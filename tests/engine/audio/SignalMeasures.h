#pragma once
#include <cmath>
#include <cstddef>

#include "engine/audio/Synth.h"

// Measurements that tests use to check what a signal sounds like.
namespace measure {

using engine::synth::kSampleRate;
using engine::synth::Signal;

inline size_t SampleAt(double seconds) {
  return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

// Upward zero crossings in [from, to) seconds: one per cycle of a periodic wave.
inline int RisingCrossings(const Signal& s, double from = 0.0, double to = 1e9) {
  int count = 0;
  size_t end = std::min(s.size(), SampleAt(to));
  for (size_t i = std::max<size_t>(SampleAt(from), 1); i < end; ++i)
    if (s[i - 1] < 0.0f && s[i] >= 0.0f) ++count;
  return count;
}

inline double Rms(const Signal& s, double from = 0.0) {
  double sum = 0.0;
  size_t n = 0;
  for (size_t i = SampleAt(from); i < s.size(); ++i, ++n) sum += double(s[i]) * s[i];
  return n ? std::sqrt(sum / n) : 0.0;
}

inline float Peak(const Signal& s) {
  float peak = 0.0f;
  for (float v : s) peak = std::max(peak, std::abs(v));
  return peak;
}

}  // namespace measure
