#include "content/sounds/GameSounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "game/audio/AudioClipsSource.h"

namespace {
std::vector<float> Samples(const engine::AudioClip& clip) {
  std::vector<float> out;
  for (int16_t s : clip.samples()) out.push_back(s / 32768.0f);
  return out;
}
int RisingCrossings(const std::vector<float>& s, size_t from, size_t to) {
  int count = 0;
  for (size_t i = std::max<size_t>(from, 1); i < std::min(to, s.size()); ++i)
    if (s[i - 1] < 0.0f && s[i] >= 0.0f) ++count;
  return count;
}
TEST(Probe, Print) {
  content::sounds::GameSounds sounds;
  for (auto& clip : sounds.clips()) {
    auto s = Samples(*clip);
    float peak = 0;
    double sum = 0;
    for (float v : s) {
      peak = std::max(peak, std::abs(v));
      sum += v * v;
    }
    size_t a = s.size() / 4, b = s.size() * 3 / 4;
    double secs = double(b - a) / 44100;
    std::printf("%-18s %6.3fs peak %.2f rms %.3f zcr/s %7.0f first %.3f last %.3f\n",
                clip->name().c_str(), clip->lengthSeconds(), peak, std::sqrt(sum / s.size()),
                RisingCrossings(s, a, b) / secs, s.front(), s.back());
  }
}
}  // namespace
