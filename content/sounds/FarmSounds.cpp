#include <random>

#include "content/sounds/Recipes.h"

namespace content::sounds {

using namespace engine::synth;

namespace {
// Short events scattered over a stretch of time, the same ones on every run.
template <class MakeEvent>
Signal Scatter(double seconds, int count, uint64_t seed, MakeEvent make) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<Layer> layers;
  for (int i = 0; i < count; ++i) {
    const double at = unit(random) * seconds * 0.95;
    layers.push_back({make(unit(random)), 1.0f, at});
  }
  Signal out = Mix(layers);
  out.resize(SampleCount(seconds), 0.0f);
  return out;
}
}  // namespace

// A hinge creaking as the door swings, then the door settling against its stop.
Signal DoorCreak() {
  Signal creak = BandPass(Sweep(Wave::Saw, 70.0, 130.0, 0.8), 300.0, 2500.0);
  creak = Modulate(std::move(creak), Tremolo(9.0, 0.8, 0.3f));
  creak = ApplyEnvelope(std::move(creak), Adsr{0.08, 0.2, 0.7f, 0.15});
  Signal thud = ApplyEnvelope(Sweep(Wave::Sine, 120.0, 50.0, 0.25), Adsr{0.002, 0.06, 0.3f, 0.12});
  Signal knock = ApplyEnvelope(LowPass(WhiteNoise(0.08, 13), 600.0), Adsr{0.001, 0.03, 0.2f, 0.04});
  return Normalize(MixOf(Layer{std::move(creak), 0.8f, 0.0}, Layer{std::move(thud), 1.0f, 0.82},
                         Layer{std::move(knock), 0.6f, 0.82}),
                   0.8f);
}

// "Mooo": a low, nasal voice that swells up in pitch and sinks away.
Signal CowMoo() {
  const Adsr voice{0.12, 0.1, 0.9f, 0.12};
  Signal rise = ApplyEnvelope(Sweep(Wave::Saw, 100.0, 140.0, 0.5), voice);
  Signal fall = ApplyEnvelope(Sweep(Wave::Saw, 140.0, 92.0, 0.85), Adsr{0.12, 0.2, 0.8f, 0.4});
  Signal moo = MixOf(Layer{std::move(rise), 1.0f, 0.0}, Layer{std::move(fall), 1.0f, 0.4});
  Signal breath =
      ApplyEnvelope(LowPass(PinkNoise(Seconds(moo), 17, 0.3f), 900.0), Adsr{0.2, 0.2, 0.6f, 0.3});
  return Normalize(
      BandPass(MixOf(Layer{std::move(moo), 1.0f, 0.0}, Layer{std::move(breath), 0.4f, 0.0}), 180.0,
               900.0),
      0.8f);
}

// Three strokes of a stiff broom on the floor.
Signal BroomSweep() {
  Signal stroke =
      ApplyEnvelope(BandPass(WhiteNoise(0.28, 19), 1500.0, 7000.0), Adsr{0.08, 0.08, 0.6f, 0.12});
  return Normalize(Mix({{stroke, 1.0f, 0.0}, {stroke, 0.9f, 0.33}, {stroke, 1.0f, 0.66}}), 0.7f);
}

// Water running from a tap into a basin: rushing noise with bubbles popping in it.
Signal TapWater() {
  const double seconds = 1.6;
  Signal rush = BandPass(PinkNoise(seconds, 29), 300.0, 2500.0);
  Signal bubbles = Scatter(seconds, 24, 31, [](double r) {
    const double hz = 600.0 + 1000.0 * r;
    return ApplyEnvelope(Sweep(Wave::Sine, hz, hz * 1.6, 0.03), Adsr{0.002, 0.01, 0.5f, 0.01});
  });
  Signal water = MixOf(Layer{std::move(rush), 1.0f, 0.0}, Layer{std::move(bubbles), 0.25f, 0.0});
  return Normalize(ApplyEnvelope(std::move(water), Adsr{0.1, 0.1, 1.0f, 0.25}), 0.7f);
}

// A sickle's swish through the stalks and the snip as they give.
Signal CropSwish() {
  Signal swish =
      ApplyEnvelope(HighPass(WhiteNoise(0.18, 37), 3000.0), Adsr{0.04, 0.05, 0.5f, 0.08});
  Signal snip = ApplyEnvelope(Mix({{Tone(Wave::Square, 3500.0, 0.012), 0.5f, 0.0},
                                   {HighPass(WhiteNoise(0.012, 41), 5000.0), 1.0f, 0.0}}),
                              Adsr{0.0005, 0.006, 0.1f, 0.004});
  return Normalize(Mix({{swish, 1.0f, 0.0}, {snip, 0.9f, 0.15}}), 0.8f);
}

// Feed landing in a bucket: a soft plop and a rustle of grain.
Signal FoodPlop() {
  Signal plop = ApplyEnvelope(Sweep(Wave::Sine, 220.0, 70.0, 0.25), Adsr{0.002, 0.08, 0.3f, 0.1});
  Signal grain =
      ApplyEnvelope(BandPass(WhiteNoise(0.2, 43), 800.0, 3000.0), Adsr{0.005, 0.05, 0.3f, 0.1});
  return Normalize(Mix({{plop, 1.0f, 0.0}, {grain, 0.4f, 0.02}}), 0.8f);
}

// An egg in hot oil: a steady sizzle shot through with spitting crackles.
Signal EggSizzle() {
  const double seconds = 1.6;
  Signal hiss = Modulate(HighPass(WhiteNoise(seconds, 47), 2500.0), Tremolo(3.0, seconds, 0.6f));
  Signal crackles = Scatter(seconds, 60, 53, [](double r) {
    return ApplyEnvelope(HighPass(WhiteNoise(0.004, static_cast<uint64_t>(r * 1e6)), 1500.0),
                         Adsr{0.0002, 0.002, 0.2f, 0.001});
  });
  Signal fry = MixOf(Layer{std::move(hiss), 0.35f, 0.0}, Layer{std::move(crackles), 1.0f, 0.0});
  return Normalize(ApplyEnvelope(std::move(fry), Adsr{0.15, 0.1, 1.0f, 0.3}), 0.7f);
}

// A pea whistle: a high shrill note fluttering as the pea spins, over the breath.
Signal WhistleTrill() {
  const double seconds = 0.9;
  Signal note =
      Concat({Sweep(Wave::Sine, 2500.0, 2900.0, 0.05), Tone(Wave::Sine, 2900.0, seconds - 0.05)});
  Signal trill = Modulate(std::move(note), Tremolo(28.0, seconds, 0.35f));
  Signal breath = BandPass(WhiteNoise(seconds, 59), 2000.0, 5000.0);
  Signal whistle = MixOf(Layer{std::move(trill), 1.0f, 0.0}, Layer{std::move(breath), 0.15f, 0.0});
  return Normalize(ApplyEnvelope(std::move(whistle), Adsr{0.03, 0.05, 0.9f, 0.1}), 0.7f);
}

// A stick spinning through the air: a whoosh that pulses with each turn.
Signal StickWhoosh() {
  const double seconds = 0.45;
  Signal air = BandPass(WhiteNoise(seconds, 61), 400.0, 2500.0);
  air = Modulate(std::move(air), Tremolo(12.0, seconds, 0.4f));
  return Normalize(ApplyEnvelope(std::move(air), Adsr{0.15, 0.1, 0.6f, 0.2}), 0.8f);
}

}  // namespace content::sounds
