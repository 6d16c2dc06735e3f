// One ray cast into a world of 500 colliders (boxes, spheres, capsules; some of them zones).
#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {
void BM_Raycast500Colliders(benchmark::State& state) {
  Runtime rt;
  auto scene = std::make_unique<Scene>("Field");
  // The fixed seed gives the same field and the same rays on each run, so timings can be compared.
  std::mt19937 random(11);
  std::uniform_real_distribution<float> spread(-40.0f, 40.0f);
  std::uniform_real_distribution<float> height(0.0f, 4.0f);
  for (int i = 0; i < 500; ++i) {
    auto& o = scene->Create("C" + std::to_string(i));
    o.transform().localPosition = {spread(random), height(random), spread(random)};
    Collider* c = nullptr;
    switch (i % 3) {
      case 0:
        c = &o.AddComponent<BoxCollider>();
        break;
      case 1:
        c = &o.AddComponent<SphereCollider>();
        break;
      default:
        c = &o.AddComponent<CapsuleCollider>();
        break;
    }
    // Every tenth collider is a zone, 50 in all. Since 10 is not a multiple of 3, the zones cover
    // all three shapes: 0 is a box, 10 a sphere, 20 a capsule.
    c->isTrigger = i % 10 == 0;
  }
  rt.SetActiveScene(std::move(scene));
  PhysicsWorld& world = rt.service<PhysicsWorld>();
  world.FixedStep(0.02f);

  // Eye-height rays in all directions, 5 m (the game's look-at ray) to 50 m long.
  struct Ray {
    glm::vec3 origin, direction;
    float length;
  };
  std::vector<Ray> rays;
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  std::uniform_real_distribution<float> length(5.0f, 50.0f);
  // Rays are drawn beforehand to keep random number generation out of the timing. Scaling y by 0.3
  // keeps them mostly level, and the small offset stops an all-zero draw from being normalised.
  for (int i = 0; i < 1024; ++i)
    rays.push_back({{spread(random), 1.6f, spread(random)},
                    glm::normalize(glm::vec3(unit(random), unit(random) * 0.3f, unit(random)) +
                                   glm::vec3(1e-3f)),
                    length(random)});
  size_t next = 0, hits = 0;
  for (auto _ : state) {
    // Wraps round the 1024 rays, so cast 1025 repeats the first one, while next itself goes on
    // counting casts.
    const Ray& r = rays[next++ % rays.size()];
    RaycastHit hit;
    hits += world.Raycast(r.origin, r.direction, r.length, hit, LayerMask::DefaultRaycastLayers(),
                          true);
    benchmark::DoNotOptimize(hit);
  }
  // Here next equals the number of casts made: 300 hits in 1200 casts give 0.25.
  state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(next);
}
BENCHMARK(BM_Raycast500Colliders)->Unit(benchmark::kNanosecond);
}  // namespace
