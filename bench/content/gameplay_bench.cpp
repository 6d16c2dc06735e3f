// The gameplay scene is built every time a level starts, restarts or follows another, so its
// build must stay well under 30 ms; a running level must leave the frame nearly all of its time
// (under 0.5 ms of CPU for one headless frame).
#include <benchmark/benchmark.h>

#include <memory>

#include "content/gameplay/GamePlayScene.h"
#include "content/gameplay/RunObjects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/nav/Navigation.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"

namespace {

// The whole scene, built but not yet live (what a scene load does before the switch).
void BM_BuildGamePlayScene(benchmark::State& state) {
  engine::Runtime runtime;
  content::gameplay::MakeRunObjects(runtime);  // the sounds are made once per run, not per build
  size_t objects = 0;
  for (auto _ : state) {
    auto scene = std::make_unique<engine::Scene>(content::gameplay::kSceneName);
    content::gameplay::BuildGamePlay(*scene);
    state.PauseTiming();
    objects = 0;
    scene->Visit([&](engine::GameObject&) { return ++objects, true; });
    scene.reset();
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_BuildGamePlayScene)->Unit(benchmark::kMillisecond);

// Loading the scene as the game does: the build, making it live (every active object awoken,
// colliders and renderers registered, the navigation mesh built from the farm's solid colliders),
// then its first frame.
void BM_LoadGamePlayScene(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.service<engine::Navigation>();
  content::gameplay::RegisterGamePlayScene(runtime);
  content::gameplay::MakeRunObjects(runtime);
  for (auto _ : state) {
    runtime.LoadSceneNow(content::gameplay::kSceneName);
    runtime.RunFrame();
  }
}
BENCHMARK(BM_LoadGamePlayScene)->Unit(benchmark::kMillisecond);

// One frame of level 2 once it runs: the player standing in the house, the timer counting, the
// children asleep, the hint button's blink, every collider and renderer of the farm in place.
void BM_RunningLevelFrame(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.service<engine::Navigation>();
  content::gameplay::RegisterGamePlayScene(runtime);
  content::gameplay::MakeRunObjects(runtime);
  game::GameManager::Instance->levelSelected = 2;
  runtime.LoadSceneNow(content::gameplay::kSceneName);
  engine::GameObject* ok = runtime.FindByPath("ObjectivePanel/OkButton");
  for (int i = 0; i < 600 && !ok->activeInHierarchy(); ++i) runtime.RunFrame();
  auto& ui = runtime.service<engine::UiSystem>();
  if (!ok->activeInHierarchy() || !ui.Click(*ok->GetComponent<engine::Button>())) {
    state.SkipWithError("the level did not start");
    return;
  }
  for (int i = 0; i < 120; ++i) runtime.RunFrame();
  for (auto _ : state) runtime.RunFrame();
}
BENCHMARK(BM_RunningLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
