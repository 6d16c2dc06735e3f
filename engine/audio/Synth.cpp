/*
 * Builds sounds as mono float signals and turns them into 16-bit clips. Generators make tones,
 * sweeps and noise; the shaping functions take a signal by value and return the changed one, so
 * calls can be nested, and Mix and Concat join several into one. Samples may exceed -1..1 along
 * the way and are clipped only in ToPcm. Lengths become sample counts through SampleCount, which
 * refuses negative and non-finite values.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace engine::synth {
namespace {

void RequireLength(double seconds, const char* what) {
  // The negated comparison also catches NaN, which would pass a plain `seconds < 0.0`.
  if (!(seconds >= 0.0) || !std::isfinite(seconds))
    throw std::invalid_argument(std::string(what) + ": length must be a finite number >= 0 s");
}

void RequireFrequency(double hz, const char* what) {
  if (!(hz >= 0.0) || !std::isfinite(hz))
    throw std::invalid_argument(std::string(what) + ": frequency must be a finite number >= 0 Hz");
}

// Back into 0..1 for a phase below 2, the cheap way (this runs once per sample).
double Wrap(double phase) {
  return phase >= 1.0 ? phase - 1.0 : phase;
}

// Value of a wave at a phase given in cycles, 0 <= phase < 1.
float WaveAt(Wave wave, double phase) {
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
    case Wave::Square:
      return phase < 0.5 ? 1.0f : -1.0f;
    case Wave::Saw:
      // The half-cycle shift makes the saw start at 0 like the sine: it climbs to 1 just before
      // phase 0.5, drops to -1 there and climbs back to 0.
      return static_cast<float>(2.0 * Wrap(phase + 0.5) - 1.0);
    case Wave::Triangle:
      // Also starts at 0: phase 0.25 gives 1 - 4 * 0 = 1, and phase 0.75 wraps to 0 and gives 1 -
      // 4 * 0.5 = -1.
      return static_cast<float>(1.0 - 4.0 * std::abs(Wrap(phase + 0.25) - 0.5));
  }
  return 0.0f;
}

template <class FrequencyAt>
Signal Oscillate(Wave wave, size_t count, float amplitude, FrequencyAt frequencyAt) {
  Signal out(count);
  // The phase is summed step by step instead of computed from the time, so the wave has no jumps
  // in phase when the frequency changes between samples.
  double phase = 0.0;
  for (size_t i = 0; i < count; ++i) {
    out[i] = amplitude * WaveAt(wave, phase);
    phase += frequencyAt(i) / kSampleRate;
    // A frequency above the sample rate advances more than one cycle per sample, so Wrap's single
    // subtraction would not be enough.
    if (phase >= 1.0) phase -= std::floor(phase);
  }
  return out;
}

// Uniform in -1..1 from the raw generator output, so the noise is the same on every standard
// library (the distributions are not specified bit for bit).
float UniformSample(std::mt19937_64& generator) {
  // Keeps the top 53 bits, as many as a double holds exactly, and scales them into 0..1 with 1
  // left out.
  double unit = static_cast<double>(generator() >> 11) * 0x1.0p-53;
  return static_cast<float>(unit * 2.0 - 1.0);
}

double OnePoleCoefficient(double cutoffHz, const char* what) {
  if (!(cutoffHz > 0.0) || !std::isfinite(cutoffHz))
    throw std::invalid_argument(std::string(what) + ": cutoff must be a finite number > 0 Hz");
  // The share of the gap to the input that a filter closes per sample, between 0 and 1. A cutoff
  // of kSampleRate / (2 * pi) gives 1 - 1/e, about 0.63; higher cutoffs follow the input faster.
  return 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / kSampleRate);
}

int16_t ToPcm(float sample) {
  // Clipping comes first because a louder sample would not fit into int16_t once scaled; full
  // scale is 32767 in both directions.
  float clipped = std::clamp(sample, -1.0f, 1.0f);
  return static_cast<int16_t>(std::lrint(clipped * 32767.0f));
}

}  // namespace

size_t SampleCount(double seconds) {
  RequireLength(seconds, "sample count");
  return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

double Seconds(const Signal& signal) {
  return static_cast<double>(signal.size()) / kSampleRate;
}

Signal Tone(Wave wave, double frequencyHz, double seconds, float amplitude) {
  RequireFrequency(frequencyHz, "tone");
  return Oscillate(wave, SampleCount(seconds), amplitude, [&](size_t) { return frequencyHz; });
}

Signal Sweep(Wave wave, double fromHz, double toHz, double seconds, SweepShape shape,
             float amplitude) {
  RequireFrequency(fromHz, "sweep");
  RequireFrequency(toHz, "sweep");
  if (shape == SweepShape::Exponential && (fromHz <= 0.0 || toHz <= 0.0))
    throw std::invalid_argument("sweep: an exponential sweep needs frequencies above 0 Hz");
  const size_t count = SampleCount(seconds);
  // Dividing by count - 1 puts the last sample exactly on toHz; the 1.0 avoids dividing by zero
  // for a single sample.
  const double span = count > 1 ? static_cast<double>(count - 1) : 1.0;
  if (shape == SweepShape::Linear)
    return Oscillate(wave, count, amplitude,
                     [&](size_t i) { return fromHz + (toHz - fromHz) * (i / span); });
  // Equal times give equal ratios: from 100 to 400 Hz the midpoint is 200 Hz, where the linear
  // sweep is at 250 Hz.
  const double ratio = toHz / fromHz;
  return Oscillate(wave, count, amplitude,
                   [&](size_t i) { return fromHz * std::pow(ratio, i / span); });
}

Signal Silence(double seconds) {
  return Signal(SampleCount(seconds), 0.0f);
}

Signal WhiteNoise(double seconds, uint64_t seed, float amplitude) {
  Signal out(SampleCount(seconds));
  std::mt19937_64 generator(seed);
  for (float& s : out) s = amplitude * UniformSample(generator);
  return out;
}

Signal PinkNoise(double seconds, uint64_t seed, float amplitude) {
  // Paul Kellet's filter bank; 0.11 brings the sum back to about -1..1.
  Signal out(SampleCount(seconds));
  std::mt19937_64 generator(seed);
  double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
  for (float& s : out) {
    double white = UniformSample(generator);
    b0 = 0.99886 * b0 + white * 0.0555179;
    b1 = 0.99332 * b1 + white * 0.0750759;
    b2 = 0.96900 * b2 + white * 0.1538520;
    b3 = 0.86650 * b3 + white * 0.3104856;
    b4 = 0.55000 * b4 + white * 0.5329522;
    b5 = -0.7616 * b5 - white * 0.0168980;
    double pink = b0 + b1 + b2 + b3 + b4 + b5 + b6 + white * 0.5362;
    // Set after the sum, so each output sample uses the white value of the one before it.
    b6 = white * 0.115926;
    s = static_cast<float>(amplitude * pink * 0.11);
  }
  return out;
}

Signal ApplyEnvelope(Signal signal, const Adsr& envelope) {
  RequireLength(envelope.attack, "envelope attack");
  RequireLength(envelope.decay, "envelope decay");
  RequireLength(envelope.release, "envelope release");
  if (!(envelope.sustain >= 0.0f && envelope.sustain <= 1.0f))
    throw std::invalid_argument("envelope: sustain level must be within 0..1");
  const double length = Seconds(signal);
  for (size_t i = 0; i < signal.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Holds once attack and decay are over. A stage of length 0 fails its test below, so it is
    // skipped and never divides by zero.
    double level = envelope.sustain;
    if (t < envelope.attack)
      level = t / envelope.attack;
    else if (t < envelope.attack + envelope.decay)
      level = 1.0 - (1.0 - envelope.sustain) * (t - envelope.attack) / envelope.decay;
    // The release scales whatever stage the note is in, so a short note fades without a jump.
    const double untilEnd = length - t;
    // With a release of 0.2 s, a note at sustain 0.5 has 0.05 / 0.2 of that level left 0.05 s
    // before the end: 0.125. The release lies inside the signal, so a caller who wants the full
    // note must make the signal longer, as MakeInstrument does.
    if (untilEnd < envelope.release) level *= untilEnd / envelope.release;
    signal[i] *= static_cast<float>(level);
  }
  return signal;
}

Signal LowPass(Signal signal, double cutoffHz) {
  const double a = OnePoleCoefficient(cutoffHz, "low-pass");
  double y = 0.0;
  for (float& s : signal) {
    // The output moves part of the way to each input sample. It starts from 0, so a signal that
    // begins at a high level fades in.
    y += a * (s - y);
    s = static_cast<float>(y);
  }
  return signal;
}

Signal HighPass(Signal signal, double cutoffHz) {
  const double a = OnePoleCoefficient(cutoffHz, "high-pass");
  double low = 0.0;
  for (float& s : signal) {
    low += a * (s - low);
    // What the low-pass follows is taken away, so a constant offset dies out and quick changes
    // stay.
    s = static_cast<float>(s - low);
  }
  return signal;
}

Signal BandPass(Signal signal, double lowHz, double highHz) {
  // Equal edges and NaN are refused here; the two filters check that each edge is finite and above
  // 0.
  if (!(lowHz < highHz))
    throw std::invalid_argument("band-pass: the low edge must lie below the high edge");
  return LowPass(HighPass(std::move(signal), lowHz), highHz);
}

Signal Gain(Signal signal, float gain) {
  for (float& s : signal) s *= gain;
  return signal;
}

Signal Normalize(Signal signal, float peak) {
  float loudest = 0.0f;
  for (float s : signal) loudest = std::max(loudest, std::abs(s));
  // A silent or empty signal has no peak to scale and would divide by zero.
  if (loudest == 0.0f) return signal;
  // A loudest sample of 0.25 and a peak of 0.5 give a gain of 2.
  return Gain(std::move(signal), peak / loudest);
}

Signal Mix(const std::vector<Layer>& layers) {
  // The result lasts until the latest layer ends, counting its offset; SampleCount throws for a
  // negative offset, so the writes below stay within the buffer.
  size_t length = 0;
  for (const Layer& layer : layers)
    length = std::max(length, SampleCount(layer.offsetSeconds) + layer.signal.size());
  Signal out(length, 0.0f);
  for (const Layer& layer : layers) {
    const size_t start = SampleCount(layer.offsetSeconds);
    for (size_t i = 0; i < layer.signal.size(); ++i) out[start + i] += layer.gain * layer.signal[i];
  }
  return out;
}

Signal Concat(const std::vector<Signal>& parts) {
  Signal out;
  for (const Signal& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

std::vector<int16_t> ToPcm(const Signal& mono) {
  std::vector<int16_t> pcm(mono.size());
  // The lambda selects the overload for one sample; the bare name ToPcm would be ambiguous here.
  std::transform(mono.begin(), mono.end(), pcm.begin(), [](float s) { return ToPcm(s); });
  return pcm;
}

AudioClipPtr ToClip(std::string name, const Signal& mono) {
  return std::make_shared<const AudioClip>(std::move(name), kSampleRate, 1, ToPcm(mono));
}

AudioClipPtr ToClip(std::string name, const Signal& left, const Signal& right) {
  const size_t frames = std::max(left.size(), right.size());
  // Left and right samples alternate, so frame i sits at 2 * i and 2 * i + 1. The shorter side is
  // filled up with silence.
  std::vector<int16_t> pcm(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    pcm[2 * i] = ToPcm(i < left.size() ? left[i] : 0.0f);
    pcm[2 * i + 1] = ToPcm(i < right.size() ? right[i] : 0.0f);
  }
  return std::make_shared<const AudioClip>(std::move(name), kSampleRate, 2, std::move(pcm));
}

}  // namespace engine::synth
