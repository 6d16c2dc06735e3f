// Costs that matter for audio: the sounds are synthesised at start-up, so their synthesis is
// start-up time; one-shots are fired from gameplay frames; the mixer converts a clip on first play.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/Synth.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace synth = engine::synth;

namespace {

synth::Score Tune(int bars) {
  synth::Score score{.tempoBpm = 112, .wrapTail = true};
  const auto bar = synth::ParseNotes("C4:0.5 E4:0.5 G4:0.5 E4:0.5 F4:0.5 A4:0.5 G4 ");
  for (int i = 0; i < bars; ++i) score.notes.insert(score.notes.end(), bar.begin(), bar.end());
  return score;
}

// A tune of `bars` bars with a bass line under it, as a music clip would be made.
void BM_SequenceTune(benchmark::State& state) {
  const synth::Score melody = Tune(static_cast<int>(state.range(0)));
  synth::Score bass = melody;
  for (auto& note : bass.notes)
    if (note.midi != synth::kRest) note.midi -= 24;
  const auto lead = synth::MakeInstrument(synth::Wave::Triangle, {.release = 0.15}, 0.4f);
  const auto low = synth::MakeInstrument(synth::Wave::Square, {.sustain = 0.5f}, 0.2f);
  for (auto _ : state) {
    synth::Signal music = synth::Mix(
        {{synth::Sequence(melody, lead)}, {synth::LowPass(synth::Sequence(bass, low), 800)}});
    benchmark::DoNotOptimize(synth::ToClip("GamePlayClip", music));
  }
  state.SetLabel(std::to_string(synth::ScoreSeconds(melody)) + " s of music");
}
BENCHMARK(BM_SequenceTune)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

// A one-second effect of filtered, shaped noise (sweeping, water, frying).
void BM_NoiseEffect(benchmark::State& state) {
  for (auto _ : state) {
    synth::Signal s = synth::BandPass(synth::PinkNoise(1.0, 9), 400, 4000);
    s = synth::ApplyEnvelope(std::move(s), {.attack = 0.05, .decay = 0.2, .release = 0.3});
    benchmark::DoNotOptimize(synth::ToClip("CleanDirt", s));
  }
}
BENCHMARK(BM_NoiseEffect)->Unit(benchmark::kMillisecond);

// Headless frames in which `range(0)` one-shots are fired, each 0.2 s long.
void BM_OneShotFrames(benchmark::State& state) {
  engine::Runtime rt;
  auto scene = std::make_unique<engine::Scene>("Bench");
  auto& effects = scene->Create("SoundManager").AddComponent<engine::AudioSource>();
  effects.channel = "effects";
  rt.SetActiveScene(std::move(scene));
  const auto clip = synth::ToClip("Grab", synth::Silence(0.2));
  for (auto _ : state) {
    for (int64_t i = 0; i < state.range(0); ++i) effects.PlayOneShot(clip);
    rt.RunFrame();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OneShotFrames)->Arg(1)->Arg(8)->Arg(64);

// First play of a 1 s mono clip on the dummy device: conversion to the device format included.
void BM_MixerFirstPlay(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::SdlMixerBackend mixer;
  const synth::Signal tone = synth::Tone(synth::Wave::Sine, 440, 1.0);
  engine::VoiceId voice = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto clip = synth::ToClip("Tone", tone);  // a new clip each time: nothing cached
    state.ResumeTiming();
    mixer.Start(++voice, clip, 1.0f, false);
    mixer.Stop(voice);
    state.PauseTiming();
    clip.reset();
    mixer.Update();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MixerFirstPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
