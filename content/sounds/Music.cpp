#include "content/sounds/Recipes.h"
#include "engine/audio/Sequencer.h"

namespace content::sounds {

using namespace engine::synth;

namespace {
// A soft off-beat shaker: short bursts of bright noise, one per half beat after each beat.
Signal OffBeatShaker(double tempoBpm, int beats, uint64_t seed) {
  const double beat = 60.0 / tempoBpm;
  Signal hit =
      ApplyEnvelope(HighPass(WhiteNoise(0.05, seed, 0.5f), 5000.0), Adsr{0.002, 0.02, 0.2f, 0.02});
  std::vector<Layer> layers;
  for (int i = 0; i < beats; ++i) layers.push_back({hit, 0.5f, (i + 0.5) * beat});
  Signal out = Mix(layers);
  out.resize(SampleCount(beats * beat), 0.0f);
  return out;
}

Signal Arrange(const Score& melody, const Instrument& lead, const Score& bass,
               const Instrument& low, int beats, uint64_t shakerSeed) {
  Signal tune =
      MixOf(Layer{Sequence(melody, lead), 0.55f, 0.0}, Layer{Sequence(bass, low), 0.45f, 0.0},
            Layer{OffBeatShaker(melody.tempoBpm, beats, shakerSeed), 0.35f, 0.0});
  return Normalize(std::move(tune), 0.8f);
}
}  // namespace

// A bouncy tune in C over C, F, G, C: four bars that loop without a seam.
Signal MenuTune() {
  const double tempo = 120.0;
  Score melody{tempo,
               ParseNotes("E4:0.5 G4:0.5 C5 G4:0.5 E4:0.5 G4 "
                          "F4:0.5 A4:0.5 C5 A4:0.5 F4:0.5 A4 "
                          "G4:0.5 B4:0.5 D5 B4:0.5 G4:0.5 D5:0.5 B4:0.5 "
                          "C5 G4 E4 C4"),
               true};
  Score bass{tempo, ParseNotes("C3:2 G2:2 F2:2 C3:2 G2:2 D3:2 C3:2 G2:2"), true};
  return Arrange(melody, MakeInstrument(Wave::Triangle, Adsr{0.01, 0.12, 0.5f, 0.08}, 0.9f), bass,
                 MakeInstrument(Wave::Triangle, Adsr{0.02, 0.2, 0.6f, 0.1}, 0.9f), 16, 11);
}

// A quicker chiptune in G for the levels, with a square lead.
Signal LevelTune() {
  const double tempo = 132.0;
  Score melody{tempo,
               ParseNotes("G4:0.5 G4:0.5 B4:0.5 D5:0.5 E5 D5 "
                          "C5:0.5 B4:0.5 A4:0.5 G4:0.5 A4 E4 "
                          "D4:0.5 F#4:0.5 A4:0.5 D5:0.5 C5:0.5 B4:0.5 A4 "
                          "B4:0.5 A4:0.5 G4 D4 G4"),
               true};
  Score bass{tempo, ParseNotes("G2 D3 G2 D3 C3 G2 C3 G2 D3 A2 D3 A2 G2 D3 G2:2"), true};
  return Arrange(melody, MakeInstrument(Wave::Square, Adsr{0.005, 0.08, 0.4f, 0.05}, 0.45f), bass,
                 MakeInstrument(Wave::Triangle, Adsr{0.01, 0.1, 0.5f, 0.06}, 0.9f), 16, 23);
}

}  // namespace content::sounds
