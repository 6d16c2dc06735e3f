// One physics step of a busy yard: 200 rigid bodies on the ground, 100 trigger zones, and a
// character walking a circle through them (its Move included, as the game does it every frame).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {
class Yard {
 public:
  Yard() {
    auto scene = std::make_unique<Scene>("Yard");
    auto& ground = scene->Create("Ground");
    ground.transform().localPosition = {0, -0.5f, 0};
    ground.AddComponent<BoxCollider>().size = {200, 1, 200};

    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-20.0f, 20.0f);
    for (int i = 0; i < 200; ++i) {
      auto& o = scene->Create("Body" + std::to_string(i));
      o.transform().localPosition = {spread(random), 0.6f, spread(random)};
      if (i % 2)
        o.AddComponent<SphereCollider>().radius = 0.4f;
      else
        o.AddComponent<BoxCollider>().size = glm::vec3(0.8f);
      bodies_.push_back(&o.AddComponent<Rigidbody>());
    }
    for (int i = 0; i < 100; ++i) {
      auto& zone = scene->Create("Zone" + std::to_string(i));
      const float angle = static_cast<float>(i) * 0.0628f;
      zone.transform().localPosition = {12 * std::cos(angle), 1, 12 * std::sin(angle)};
      auto& box = zone.AddComponent<BoxCollider>();
      box.size = {1.5f, 2, 1.5f};
      box.isTrigger = true;
    }
    auto& player = scene->Create("Player");
    player.transform().localPosition = {12, 1.02f, 0};
    controller_ = &player.AddComponent<CharacterController>();
    rt_.SetActiveScene(std::move(scene));
    world_ = &rt_.service<PhysicsWorld>();
    for (int i = 0; i < 300; ++i) Step();  // let everything land and settle
  }

  void Walk() {
    // 5 m/s around the ring of zones, heading along its tangent (it slides round what it meets),
    // pulled down as by gravity.
    const glm::vec3 at = controller_->transform().position();
    const glm::vec3 tangent = glm::normalize(glm::vec3(-at.z, 0.0f, at.x) + glm::vec3(1e-6f));
    controller_->Move(tangent * 0.1f + glm::vec3(0, -0.05f, 0));
  }
  void Step() {
    Walk();
    world_->FixedStep(0.02f);
  }
  void WakeEveryBody() {
    for (Rigidbody* rb : bodies_) rb->WakeUp();
  }
  double AwakeBodies() const {
    int awake = 0;
    for (const Rigidbody* rb : bodies_) awake += !rb->IsSleeping();
    return awake;
  }

 private:
  Runtime rt_;
  PhysicsWorld* world_ = nullptr;
  CharacterController* controller_ = nullptr;
  std::vector<Rigidbody*> bodies_;
};

// The usual case: bodies at rest have gone to sleep, the character keeps moving.
void BM_StepYardSettled(benchmark::State& state) {
  Yard yard;
  for (auto _ : state) yard.Step();
  state.counters["awake bodies"] = yard.AwakeBodies();
}
BENCHMARK(BM_StepYardSettled)->Unit(benchmark::kMicrosecond);

// The worst case: every body awake (as right after a scene loads or a shove).
void BM_StepYardAllAwake(benchmark::State& state) {
  Yard yard;
  for (auto _ : state) {
    yard.WakeEveryBody();
    yard.Step();
  }
}
BENCHMARK(BM_StepYardAllAwake)->Unit(benchmark::kMicrosecond);

// The character's share of the above: one Move on the ground (sweeps and the overlap check).
void BM_CharacterMoveInYard(benchmark::State& state) {
  Yard yard;
  for (auto _ : state) yard.Walk();
}
BENCHMARK(BM_CharacterMoveInYard)->Unit(benchmark::kMicrosecond);
}  // namespace
