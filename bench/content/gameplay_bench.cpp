// The gameplay scene is built every time a level starts, restarts or follows another, so its
// build must stay well under 30 ms; a running level must leave the frame nearly all of its time
// (under 0.5 ms of CPU for one headless frame; 1 ms on the crop level with every crop falling).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/content/StartLevel.h"
#include "content/gameplay/GamePlayScene.h"
#include "content/gameplay/RunObjects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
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

// One frame of a level once it runs: the player standing at its spawn point, the timer counting,
// the level's own things switched on, every collider and renderer of the farm in place.
void BM_RunningLevelFrame(benchmark::State& state) {
  engine::Runtime runtime;
  if (!bench::StartLevel(runtime, static_cast<int>(state.range(0)))) {
    state.SkipWithError("the level did not start");
    return;
  }
  for (auto _ : state) runtime.RunFrame();
}
BENCHMARK(BM_RunningLevelFrame)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);

// The busiest frame of the crop level: all 56 crops cut and falling at once, the tractor parked,
// the player walking, and a cow grazing her loop on the pasture (the runaway cow, let out of her
// own level for the measure).
void BM_CropsFallingFrame(benchmark::State& state) {
  engine::Runtime runtime;
  if (!bench::StartLevel(runtime, 8)) {
    state.SkipWithError("the level did not start");
    return;
  }
  for (engine::GameObject* crop : runtime.FindWithTag("Crops1")) {
    if (auto* body = crop->GetComponent<engine::Rigidbody>()) body->useGravity = true;
    if (auto* box = crop->GetComponent<engine::BoxCollider>()) box->setEnabled(false);
    crop->transform().setEulerAngles({0.0f, 0.0f, 30.0f});
  }
  if (engine::GameObject* cow = runtime.FindByPath("RunawayCow")) {
    cow->SetParent(nullptr);
    cow->SetActive(true);
  }
  engine::GameObject* player = runtime.FindByPath("Player");
  auto* walker = player->GetComponent<engine::CharacterController>();
  int falling = 0;
  for (engine::GameObject* crop : runtime.FindWithTag("Crops1"))
    falling += crop->activeInHierarchy() ? 1 : 0;
  for (auto _ : state) {
    walker->Move({0.0f, 0.0f, -0.05f});
    runtime.RunFrame();
  }
  state.counters["crops"] = falling;
}
BENCHMARK(BM_CropsFallingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
