#include "content/sounds/Recipes.h"
#include "engine/audio/Sequencer.h"

namespace content::sounds {

using namespace engine::synth;

namespace {
Signal Click(double hz, uint64_t seed) {
  Signal body = ApplyEnvelope(Tone(Wave::Sine, hz, 0.04), Adsr{0.001, 0.025, 0.0f, 0.01});
  Signal snap =
      ApplyEnvelope(HighPass(WhiteNoise(0.012, seed), 4000.0), Adsr{0.0005, 0.008, 0.0f, 0.003});
  return Mix({{body, 0.8f, 0.0}, {snap, 0.5f, 0.0}});
}
}  // namespace

Signal ButtonClick() {
  return Normalize(Click(1500.0, 3), 0.8f);
}

// Two dull, falling buzzes: "no".
Signal LockedBonk() {
  const Adsr envelope{0.003, 0.04, 0.5f, 0.04};
  Signal first = ApplyEnvelope(Tone(Wave::Square, 220.0, 0.11), envelope);
  Signal second = ApplyEnvelope(Tone(Wave::Square, 165.0, 0.16), envelope);
  return Normalize(LowPass(Mix({{first, 1.0f, 0.0}, {second, 1.0f, 0.14}}), 1200.0), 0.7f);
}

// The sad trombone: three falling steps and a long low note.
Signal LevelFailedWahWah() {
  Score score{150.0, ParseNotes("G3 F#3 F3 E3:3 -:0.5"), false};
  Signal brass = Sequence(score, MakeInstrument(Wave::Saw, Adsr{0.06, 0.1, 0.8f, 0.15}, 0.6f));
  Signal wobble = Tremolo(6.0, Seconds(brass), 0.7f);
  return Normalize(LowPass(Modulate(std::move(brass), wobble), 1100.0), 0.8f);
}

// A rising arpeggio that lands on a held chord.
Signal LevelWonFanfare() {
  const Instrument bell = MakeInstrument(Wave::Triangle, Adsr{0.005, 0.1, 0.6f, 0.2}, 0.7f);
  const Instrument brass = MakeInstrument(Wave::Square, Adsr{0.01, 0.1, 0.5f, 0.2}, 0.25f);
  Score run{300.0, ParseNotes("C5 E5 G5 C6:6 -:1.5"), false};
  Score harmony{300.0, ParseNotes("-:3 E5:6 -:1.5"), false};
  Score root{300.0, ParseNotes("-:3 G4:6 -:1.5"), false};
  return Normalize(
      MixOf(Layer{Sequence(run, bell), 1.0f, 0.0}, Layer{Sequence(run, brass), 0.6f, 0.0},
            Layer{Sequence(harmony, bell), 0.6f, 0.0}, Layer{Sequence(root, bell), 0.6f, 0.0}),
      0.8f);
}

// A typebar striking the platen: a hard, short, papery tick.
Signal TypewriterTick() {
  Signal strike = ApplyEnvelope(BandPass(WhiteNoise(0.03, 7), 1500.0, 6000.0),
                                Adsr{0.0005, 0.012, 0.05f, 0.008});
  Signal clack = ApplyEnvelope(Tone(Wave::Square, 2400.0, 0.008), Adsr{0.0005, 0.005, 0.0f, 0.002});
  return Normalize(Mix({{strike, 1.0f, 0.0}, {clack, 0.4f, 0.0}}), 0.7f);
}

// A quick upward pop as something is picked up.
Signal GrabPop() {
  Signal pop = ApplyEnvelope(Sweep(Wave::Sine, 380.0, 1200.0, 0.12), Adsr{0.004, 0.04, 0.5f, 0.05});
  return Normalize(pop, 0.8f);
}

// A click and a bright two-note chime: let's go.
Signal PlayButtonChime() {
  const Instrument chime = MakeInstrument(Wave::Triangle, Adsr{0.003, 0.08, 0.4f, 0.12}, 0.7f);
  Signal notes = Sequence(Score{400.0, ParseNotes("E5 B5:3 -:1"), false}, chime);
  return Normalize(Mix({{Click(1800.0, 5), 0.6f, 0.0}, {notes, 1.0f, 0.02}}), 0.8f);
}

}  // namespace content::sounds
