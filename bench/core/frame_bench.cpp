// One frame over many objects: the per-frame cost of the component loop and the scheduler.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {
class Idle : public Component {
  ENGINE_COMPONENT(Idle)
 protected:
  void Update() override {}
};

class Sleeper : public Component {
  ENGINE_COMPONENT(Sleeper)
 public:
  // Never finishes: each wait lasts a billion seconds, so once started the routine stays suspended
  // for the whole measurement.
  Routine Sleep() {
    while (true) co_await WaitForSeconds(1e9);
  }
};

void BM_FrameOver10000IdleComponents(benchmark::State& state) {
  Runtime rt;
  auto scene = std::make_unique<Scene>("Bench");
  for (int i = 0; i < 10000; ++i) scene->Create("O" + std::to_string(i)).AddComponent<Idle>();
  rt.SetActiveScene(std::move(scene));
  // One untimed frame first, so work done only on a scene's first frame stays out of the figures.
  rt.RunFrame();
  for (auto _ : state) rt.RunFrame();
}
BENCHMARK(BM_FrameOver10000IdleComponents)->Unit(benchmark::kMicrosecond);

void BM_FrameWith10000WaitingRoutines(benchmark::State& state) {
  Runtime rt;
  rt.SetActiveScene(std::make_unique<Scene>("Bench"));
  for (int i = 0; i < 10000; ++i) {
    // These objects are created without naming a scene, so the active scene has to be set before
    // this loop.
    auto& s = GameObject::Create("S" + std::to_string(i)).AddComponent<Sleeper>();
    s.StartCoroutine(s.Sleep());
  }
  rt.RunFrame();
  // No wait ends here, so this is the cost of holding routines, not of resuming them.
  for (auto _ : state) rt.RunFrame();
}
BENCHMARK(BM_FrameWith10000WaitingRoutines)->Unit(benchmark::kMicrosecond);
}  // namespace
