#include <benchmark/benchmark.h>

#include "content/sounds/GameSounds.h"

// The whole set is synthesised at boot, so its cost is boot time.
static void BM_SynthesiseGameSounds(benchmark::State& state) {
  for (auto _ : state) {
    content::sounds::GameSounds sounds;
    benchmark::DoNotOptimize(sounds.clips().data());
  }
}
BENCHMARK(BM_SynthesiseGameSounds)->Unit(benchmark::kMillisecond);
