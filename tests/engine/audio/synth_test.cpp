/*
 * Checks the synthesis functions by measuring what they return: rising crossings give the
 * frequency, peak and RMS give the level, and small mixes and clips are compared sample by sample.
 * Generators, envelopes, filters and mixing share one plain Signal of floats, so the output of one
 * feeds the next, as when a tone is filtered and then measured. ToClip comes last and turns floats
 * into 16-bit clip data. Arguments outside a function's range must throw std::invalid_argument.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "tests/engine/audio/SignalMeasures.h"

namespace synth = engine::synth;
using synth::Signal;
using synth::Wave;

namespace {

const char* WaveName(Wave w) {
  switch (w) {
    case Wave::Sine:
      return "sine";
    case Wave::Square:
      return "square";
    case Wave::Saw:
      return "saw";
    case Wave::Triangle:
      return "triangle";
  }
  // Reached only by a value that has no case above.
  return "?";
}

TEST(SynthTone, EveryWaveHasOneCyclePerPeriodAndItsAmplitude) {
  for (Wave wave : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
    for (double hz : {110.0, 440.0, 1000.0}) {
      SCOPED_TRACE(std::string(WaveName(wave)) + " " + std::to_string(hz));
      Signal s = synth::Tone(wave, hz, 1.0, 0.5f);
      EXPECT_EQ(s.size(), 44100u);
      // The tone lasts one second with one rising crossing per cycle, so the count is the
      // frequency, give or take one at the edges.
      EXPECT_NEAR(measure::RisingCrossings(s), hz, 1.0);
      EXPECT_NEAR(measure::Peak(s), 0.5f, 0.01f);
    }
  }
}

TEST(SynthTone, SineHasTheRmsOfASine) {
  EXPECT_NEAR(measure::Rms(synth::Tone(Wave::Sine, 440, 1.0)), 1.0 / std::sqrt(2.0), 0.005);
}

TEST(SynthSweep, PitchMovesFromStartToEndFrequency) {
  struct Case {
    synth::SweepShape shape;
    double from, to;
    double midHz;  // the frequency half way through
  };
  // Half way, a linear sweep is at the mean, (200 + 1000) / 2 = 600, and an exponential one at the
  // geometric mean, sqrt(100 * 1600) = 400. A linear sweep from 100 to 1600 would be at 850, so
  // midHz tells the shapes apart.
  for (const Case& c : {Case{synth::SweepShape::Linear, 200, 1000, 600},
                        Case{synth::SweepShape::Exponential, 100, 1600, 400},
                        Case{synth::SweepShape::Exponential, 2000, 500, 1000}}) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    Signal s = synth::Sweep(Wave::Sine, c.from, c.to, 2.0, c.shape);
    // Crossings in a 0.1 s window count the local frequency / 10.
    EXPECT_NEAR(measure::RisingCrossings(s, 0.0, 0.1) * 10.0, c.from, c.from * 0.15 + 10);
    // This window is centred on the middle of the sweep, so the drift on both sides nearly cancels
    // and 5 % is enough. The windows at the ends see drift on one side only: 100 to 1600 Hz is
    // four octaves in 2 s, about 15 % in the first 0.1 s. The extra 10 allows for one crossing
    // more or less.
    EXPECT_NEAR(measure::RisingCrossings(s, 0.95, 1.05) * 10.0, c.midHz, c.midHz * 0.05 + 10);
    EXPECT_NEAR(measure::RisingCrossings(s, 1.9, 2.0) * 10.0, c.to, c.to * 0.15 + 10);
  }
}

TEST(SynthNoise, SameSeedSameNoiseOtherSeedOtherNoise) {
  // The two lambdas have different types, so both are wrapped in std::function to share one list.
  for (auto make :
       {std::function<Signal(uint64_t)>([](uint64_t seed) { return synth::WhiteNoise(0.5, seed); }),
        std::function<Signal(uint64_t)>(
            [](uint64_t seed) { return synth::PinkNoise(0.5, seed); })}) {
    // Two separate calls must agree sample for sample, so no generator state may carry over from
    // one call to the next.
    EXPECT_EQ(make(7), make(7));
    EXPECT_NE(make(7), make(8));
  }
}

TEST(SynthNoise, WhiteNoiseIsUniformWithinItsAmplitude) {
  Signal s = synth::WhiteNoise(1.0, 42, 0.8f);
  double mean = 0.0;
  for (float v : s) mean += v;
  mean /= s.size();
  // Over 44100 samples the mean of such noise strays by only about 0.002, so 0.01 leaves ample
  // room.
  EXPECT_NEAR(mean, 0.0, 0.01);
  EXPECT_LE(measure::Peak(s), 0.8f);
  EXPECT_NEAR(measure::Rms(s), 0.8 / std::sqrt(3.0), 0.01);  // uniform distribution
}

TEST(SynthNoise, PinkNoiseLeansToLowFrequencies) {
  // The share of the level that survives a 300 Hz low-pass. Being a ratio, it does not depend on
  // how loud either noise is.
  auto lowShare = [](const Signal& s) {
    return measure::Rms(synth::LowPass(s, 300), 0.1) / measure::Rms(s, 0.1);
  };
  Signal white = synth::WhiteNoise(2.0, 5);
  Signal pink = synth::PinkNoise(2.0, 5);
  EXPECT_GT(lowShare(pink), 2.0 * lowShare(white));
  EXPECT_LE(measure::Peak(pink), 1.0f);
  // Near silence would also meet the peak limit above, so a minimum level is required too.
  EXPECT_GT(measure::Rms(pink), 0.05);
}

TEST(SynthEnvelope, RisesToPeakDecaysToSustainAndReleasesToSilence) {
  const synth::Adsr env{.attack = 0.1, .decay = 0.2, .sustain = 0.5f, .release = 0.3};
  // A steady 1.0 goes in, so the envelope itself comes out: up until 0.1 s, down to 0.5 at 0.3 s,
  // held until 0.7 s, then released within the signal's last 0.3 s and not after it.
  Signal s = synth::ApplyEnvelope(Signal(synth::SampleCount(1.0), 1.0f), env);
  auto at = [&](double t) { return s[measure::SampleAt(t)]; };
  EXPECT_FLOAT_EQ(s[0], 0.0f);
  EXPECT_NEAR(at(0.05), 0.5f, 0.01f);
  EXPECT_NEAR(at(0.1), 1.0f, 0.01f);
  EXPECT_NEAR(measure::Peak(s), 1.0f, 1e-4f);
  // Half way through the decay from 1 to 0.5 lies 0.75, and half way through the release from 0.5
  // to 0 lies 0.25.
  EXPECT_NEAR(at(0.2), 0.75f, 0.01f);
  EXPECT_NEAR(at(0.5), 0.5f, 1e-4f);
  EXPECT_NEAR(at(0.85), 0.25f, 0.01f);
  EXPECT_NEAR(s.back(), 0.0f, 1e-4f);
  // Comparing neighbours finds a plateau or a step that the single readings above would miss;
  // ASSERT stops at the first one instead of reporting thousands.
  for (size_t i = 1; i < measure::SampleAt(0.1); ++i) ASSERT_GT(s[i], s[i - 1]) << i;
  for (size_t i = measure::SampleAt(0.1) + 1; i < measure::SampleAt(0.3); ++i)
    ASSERT_LT(s[i], s[i - 1]) << i;
}

TEST(SynthEnvelope, ANoteShorterThanItsStagesFadesWithoutJumps) {
  // The stages need 0.05 + 0.1 + 0.08 = 0.23 s, but the note has only 0.1 s.
  const synth::Adsr env{.attack = 0.05, .decay = 0.1, .sustain = 0.6f, .release = 0.08};
  Signal s = synth::ApplyEnvelope(Signal(synth::SampleCount(0.1), 1.0f), env);
  EXPECT_LE(measure::Peak(s), 1.0f);
  EXPECT_NEAR(s.back(), 0.0f, 1e-3f);
  // A full attack climbs 1.0 over 2205 samples, about 0.00045 each, so a step of 0.002 would be a
  // jump and not a slope.
  for (size_t i = 1; i < s.size(); ++i) ASSERT_LT(std::abs(s[i] - s[i - 1]), 0.002f) << i;
}

TEST(SynthFilter, PassesItsBandAndCutsTheRest) {
  using Filter = std::function<Signal(Signal)>;
  struct Case {
    const char* name;
    Filter filter;
    double hz;
    bool passes;
  };
  const Filter low = [](Signal s) { return synth::LowPass(std::move(s), 500); };
  const Filter high = [](Signal s) { return synth::HighPass(std::move(s), 2000); };
  const Filter band = [](Signal s) { return synth::BandPass(std::move(s), 300, 3000); };
  // The tones lie well away from the cutoffs, 8000 Hz being four octaves above 500 Hz, so even a
  // gentle slope can meet the limits of 0.85 and 0.3.
  const Case cases[] = {
      {"low-pass", low, 50, true},       {"low-pass", low, 8000, false},
      {"high-pass", high, 100, false},   {"high-pass", high, 12000, true},
      {"band-pass", band, 40, false},    {"band-pass", band, 1000, true},
      {"band-pass", band, 15000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.hz) + " Hz");
    Signal in = synth::Tone(Wave::Sine, c.hz, 1.0);
    double gain = measure::Rms(c.filter(in), 0.1) / measure::Rms(in, 0.1);
    if (c.passes)
      EXPECT_GT(gain, 0.85);
    else
      EXPECT_LT(gain, 0.3);
  }
}

TEST(SynthFilter, LowPassLowersTheHighFrequencyEnergyOfNoise) {
  Signal noise = synth::WhiteNoise(1.0, 3);
  Signal smooth = synth::LowPass(noise, 1000);
  // Energy of the part above about 5 kHz, before and after.
  double before = measure::Rms(synth::HighPass(noise, 5000), 0.1);
  // Both readings go through the same high-pass, so its own losses do not favour either side.
  double after = measure::Rms(synth::HighPass(smooth, 5000), 0.1);
  EXPECT_LT(after, before * 0.3);
}

TEST(SynthMix, SumsLayersWithGainAndOffset) {
  Signal a(4, 1.0f);
  Signal b(3, 0.5f);
  const double oneSample = 1.0 / synth::kSampleRate;
  Signal mixed = synth::Mix({{a, 0.5f}, {b, 2.0f, 2 * oneSample}});
  // The first layer gives 0.5 on samples 0 to 3 and the second adds 1.0 on samples 2 to 4, so the
  // mix grows to the end of the last layer. These values are exact in binary, which allows
  // comparing with ==.
  EXPECT_EQ(mixed, (Signal{0.5f, 0.5f, 1.5f, 1.5f, 1.0f}));
}

TEST(SynthMix, ConcatKeepsOrderAndLength) {
  Signal joined = synth::Concat({synth::Silence(0.25), synth::Tone(Wave::Square, 100, 0.5)});
  ASSERT_EQ(joined.size(), synth::SampleCount(0.75));
  // 0.25 s is 11025 samples; the square wave starts at full level on the very next one, so the
  // parts are joined without overlap or fade.
  EXPECT_EQ(measure::Peak(Signal(joined.begin(), joined.begin() + 11025)), 0.0f);
  EXPECT_EQ(joined[11025], 1.0f);
}

TEST(SynthMix, NormalizeBringsThePeakToTheTargetAndLeavesSilence) {
  EXPECT_NEAR(measure::Peak(synth::Normalize(synth::Tone(Wave::Sine, 300, 0.2, 0.1f), 0.9f)), 0.9f,
              1e-5f);
  // Silence has no peak to scale by. Dividing by it would yield NaN, which equals nothing, so this
  // comparison would fail.
  EXPECT_EQ(synth::Normalize(synth::Silence(0.1)), synth::Silence(0.1));
}

TEST(SynthClip, ConvertsTo16BitAndClipsOverload) {
  auto clip = synth::ToClip("beep", Signal{0.0f, 0.5f, -0.5f, 2.0f, -2.0f, 1.0f});
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_EQ(clip->sampleRate(), 44100);
  EXPECT_EQ(clip->channels(), 1);
  // 0.5 * 32767 = 16383.5 is rounded away from zero to 16384, and overload stops at 32767 on both
  // sides, so -2.0 does not become -32768.
  EXPECT_EQ(clip->samples(), (std::vector<int16_t>{0, 16384, -16384, 32767, -32767, 32767}));
}

TEST(SynthClip, StereoInterleavesAndPadsTheShorterSide) {
  auto clip = synth::ToClip("wide", Signal{1.0f, 1.0f, 1.0f}, Signal{-1.0f});
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frames(), 3u);
  // Left comes first in each frame; the right side has one sample, so frames two and three get 0
  // there.
  EXPECT_EQ(clip->samples(), (std::vector<int16_t>{32767, -32767, 32767, 0, 32767, 0}));
}

TEST(SynthClip, LengthInSeconds) {
  EXPECT_DOUBLE_EQ(synth::ToClip("half", synth::Silence(0.5))->lengthSeconds(), 0.5);
  // An empty side is padded to the other's 1.5 s, and length counts frames: counting samples would
  // give 3.0.
  EXPECT_DOUBLE_EQ(synth::ToClip("wide", synth::Silence(1.5), Signal{})->lengthSeconds(), 1.5);
}

TEST(SynthArguments, NonsenseIsRefusedWithAMessage) {
  // An exponential sweep depends on the ratio of its ends, so it cannot start at 0. NAN makes
  // every ordered comparison false, so a test for hz <= 0 alone would let it through.
  const std::function<void()> calls[] = {
      [] { synth::Tone(Wave::Sine, 440, -1.0); },
      [] { synth::Tone(Wave::Sine, -5, 1.0); },
      [] { synth::Sweep(Wave::Sine, 0, 100, 1.0, synth::SweepShape::Exponential); },
      [] { synth::LowPass(Signal(10), 0); },
      [] { synth::HighPass(Signal(10), NAN); },
      [] { synth::BandPass(Signal(10), 3000, 300); },
      [] { synth::ApplyEnvelope(Signal(10), {.sustain = 1.5f}); },
      [] { synth::ApplyEnvelope(Signal(10), {.attack = -0.1}); },
  };
  for (size_t i = 0; i < std::size(calls); ++i) {
    // The lambdas have no names, so the index is what tells which call failed to throw.
    SCOPED_TRACE(i);
    EXPECT_THROW(calls[i](), std::invalid_argument);
  }
}

TEST(AudioClip, RefusesMalformedData) {
  EXPECT_THROW(engine::AudioClip("x", 44100, 3, {}), std::invalid_argument);
  EXPECT_THROW(engine::AudioClip("x", 0, 1, {}), std::invalid_argument);
  // Three samples do not fill whole stereo frames.
  EXPECT_THROW(engine::AudioClip("x", 44100, 2, {1, 2, 3}), std::invalid_argument);
  // 44100 samples in two channels are 22050 frames, one second at this clip's own rate.
  EXPECT_DOUBLE_EQ(
      engine::AudioClip("x", 22050, 2, std::vector<int16_t>(22050 * 2)).lengthSeconds(), 1.0);
}

}  // namespace
