#include <benchmark/benchmark.h>

#include "content/sounds/GameSounds.h"
#include "content/sounds/Recipes.h"

// The whole set, made in the background after a window's first frame: how long until every
// sound can play.
static void BM_SynthesiseGameSounds(benchmark::State& state) {
  for (auto _ : state) {
    content::sounds::GameSounds sounds;
    sounds.StartMaking();
    for (const auto& clip : sounds.clips()) benchmark::DoNotOptimize(clip->samples().data());
  }
}
BENCHMARK(BM_SynthesiseGameSounds)->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest single recipe bounds the wall time on a machine with enough cores.
static void BM_MenuTune(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(content::sounds::MenuTune().data());
}
BENCHMARK(BM_MenuTune)->Unit(benchmark::kMillisecond);
