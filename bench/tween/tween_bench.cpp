/*
 * Measures the cost of advancing 10,000 running tweens per frame. Each benchmark builds its own
 * Crowd outside the timed loop, then times either the tween system's step alone or the runtime's
 * whole frame, so the gap between the two shows what the rest of a frame adds.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;

namespace {

// 10,000 objects, each with an endless tween, so every frame steps all of them.
struct Crowd {
  static constexpr int kCount = 10000;
  Runtime rt;
  explicit Crowd(int kinds) {
    auto scene = std::make_unique<Scene>("Crowd");
    // The reference stays valid after the move below, since only ownership passes to the runtime
    // and the scene itself stays where it is.
    Scene& s = *scene;
    rt.SetActiveScene(std::move(scene));
    for (int i = 0; i < kCount; ++i) {
      auto& o = s.Create("O" + std::to_string(i));
      TweenHandle tween;
      // With kinds 1 all objects get the scale tween; any other value deals out the three sorts in
      // turn, 3334, 3333 and 3333 of them.
      switch (kinds == 1 ? 0 : i % 3) {
        case 0:
          tween = Tween::ScaleTo(o, 0.9f, 1.0f).SetEase(Ease::OutBounce);
          break;
        case 1:
          tween = Tween::RotateTo(o, {0, 0, 30}, 2.0f);
          break;
        default:
          tween = Tween::ShakeScale(o, 1.0f, 1.0f, 3, 90.0f, true);
          break;
      }
      tween.SetLoops(-1, LoopType::Yoyo);
    }
    // One frame runs here so that first-frame work stays out of the timed loops.
    rt.RunFrame();
  }
};

void BM_TweenStep_10000Scales(benchmark::State& state) {
  Crowd crowd(1);
  auto& tweens = crowd.rt.service<TweenSystem>();
  for (auto _ : state) tweens.Step(1.0f / 60.0f, 1.0f / 60.0f);
  state.counters["tweens"] = static_cast<double>(tweens.activeCount());
}
BENCHMARK(BM_TweenStep_10000Scales)->Unit(benchmark::kMicrosecond);

void BM_TweenStep_10000Mixed(benchmark::State& state) {
  Crowd crowd(3);
  auto& tweens = crowd.rt.service<TweenSystem>();
  for (auto _ : state) tweens.Step(1.0f / 60.0f, 1.0f / 60.0f);
  state.counters["tweens"] = static_cast<double>(tweens.activeCount());
}
BENCHMARK(BM_TweenStep_10000Mixed)->Unit(benchmark::kMicrosecond);

// The whole frame around the same crowd (objects have no components, so the tweens dominate).
void BM_Frame_10000Tweens(benchmark::State& state) {
  Crowd crowd(3);
  for (auto _ : state) crowd.rt.RunFrame();
}
BENCHMARK(BM_Frame_10000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
