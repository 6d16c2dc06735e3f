#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

// Building blocks for sounds made in code: oscillators, noise, envelopes, filters, mixing. Every
// function is deterministic (noise takes its seed), works on mono float signals at one sample
// rate and throws std::invalid_argument with a message for arguments that make no sound sense.
namespace engine::synth {

constexpr int kSampleRate = AudioClip::kDefaultSampleRate;

// Mono samples at kSampleRate, nominally within -1..1 (ToClip clips anything outside).
using Signal = std::vector<float>;

size_t SampleCount(double seconds);
double Seconds(const Signal& signal);

enum class Wave { Sine, Square, Saw, Triangle };

// Every wave starts at phase 0 (value 0 for sine, saw and triangle).
Signal Tone(Wave wave, double frequencyHz, double seconds, float amplitude = 1.0f);

enum class SweepShape { Linear, Exponential };
// The pitch glides from fromHz to toHz over the whole length. Exponential needs both above 0.
Signal Sweep(Wave wave, double fromHz, double toHz, double seconds,
             SweepShape shape = SweepShape::Exponential, float amplitude = 1.0f);

Signal Silence(double seconds);
Signal WhiteNoise(double seconds, uint64_t seed, float amplitude = 1.0f);
// White noise through a fixed bank of one-pole filters: about -3 dB per octave.
Signal PinkNoise(double seconds, uint64_t seed, float amplitude = 1.0f);

// Attack to full level, decay to the sustain level, hold; the release fades to silence over the
// last `release` seconds of the signal.
struct Adsr {
  double attack = 0.01;
  double decay = 0.05;
  float sustain = 0.7f;  // 0..1
  double release = 0.1;
};
Signal ApplyEnvelope(Signal signal, const Adsr& envelope);

// One-pole filters (6 dB per octave); the band-pass is a high-pass then a low-pass.
Signal LowPass(Signal signal, double cutoffHz);
Signal HighPass(Signal signal, double cutoffHz);
Signal BandPass(Signal signal, double lowHz, double highHz);

Signal Gain(Signal signal, float gain);
// Scales so that the loudest sample reaches `peak`; silence stays silence.
Signal Normalize(Signal signal, float peak = 0.9f);

struct Layer {
  Signal signal;
  float gain = 1.0f;
  double offsetSeconds = 0.0;  // where the layer starts in the mix
};
// Sums the layers; the result is as long as the layer that ends last.
Signal Mix(const std::vector<Layer>& layers);
Signal Concat(const std::vector<Signal>& parts);

// 16-bit samples, clipped to the 16-bit range.
std::vector<int16_t> ToPcm(const Signal& mono);
// 16-bit clips at kSampleRate. The stereo form pads the shorter side with silence.
AudioClipPtr ToClip(std::string name, const Signal& mono);
AudioClipPtr ToClip(std::string name, const Signal& left, const Signal& right);

}  // namespace engine::synth
