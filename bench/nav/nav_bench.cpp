// Navigation mesh build and path queries on a farm-sized scene.
#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/nav/NavMesh.h"

namespace {

using engine::NavBox;

NavBox Standing(float x, float z, glm::vec3 size, float yawDegrees) {
  return {glm::vec3(x, size.y / 2, z), glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)),
          size / 2.0f};
}

// A 200 m x 200 m ground with 100 obstacles: 1 m crates, fence runs and a few sheds, scattered
// with a fixed seed so every run builds the same farm.
engine::NavGeometry Farm() {
  engine::NavGeometry farm;
  farm.AddBox({glm::vec3(0, -0.5f, 0), glm::quat(1, 0, 0, 0), glm::vec3(100, 0.5f, 100)});
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-90, 90), yaw(0, 180);
  for (int i = 0; i < 100; ++i) {
    const float x = place(random), z = place(random), turn = yaw(random);
    if (i % 10 == 0)
      farm.AddBox(Standing(x, z, {8, 4, 6}, turn));  // shed
    else if (i % 3 == 0)
      farm.AddBox(Standing(x, z, {12, 1.2f, 0.2f}, turn));  // fence run
    else
      farm.AddBox(Standing(x, z, {1, 1, 1}, turn));  // crate
  }
  return farm;
}

engine::NavMesh BuildOrThrow(const engine::NavGeometry& geometry) {
  auto built = engine::NavMesh::Build(geometry);
  if (!built) throw std::runtime_error(built.error());
  return std::move(built).value();
}

void BM_BuildFarmNavMesh(benchmark::State& state) {
  const engine::NavGeometry farm = Farm();
  int polygons = 0;
  for (auto _ : state) {
    engine::NavMesh mesh = BuildOrThrow(farm);
    polygons = mesh.polygonCount();
    benchmark::DoNotOptimize(polygons);
  }
  state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BuildFarmNavMesh)->Unit(benchmark::kMillisecond);

// Start and end points on the farm's floor, `reach` metres apart at most.
std::vector<std::pair<glm::vec3, glm::vec3>> Trips(const engine::NavMesh& mesh, float reach) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> place(-95, 95), offset(-reach, reach);
  std::vector<std::pair<glm::vec3, glm::vec3>> trips;
  while (trips.size() < 256) {
    const glm::vec3 from(place(random), 0, place(random));
    const glm::vec3 to = glm::clamp(from + glm::vec3(offset(random), 0, offset(random)),
                                    glm::vec3(-95), glm::vec3(95));
    auto a = mesh.SamplePosition(from, 3);
    auto b = mesh.SamplePosition(to, 3);
    if (a && b) trips.emplace_back(a->position, b->position);
  }
  return trips;
}

// One path query per iteration, cycling through the trips.
void RunPathQueries(benchmark::State& state,
                    const std::vector<std::pair<glm::vec3, glm::vec3>>& trips,
                    const engine::NavMesh& mesh) {
  size_t next = 0, corners = 0, found = 0;
  for (auto _ : state) {
    const auto& [from, to] = trips[next++ % trips.size()];
    auto path = mesh.FindPath(from, to);
    if (path) {
      corners += path->corners.size();
      ++found;
    }
    benchmark::DoNotOptimize(path);
  }
  state.counters["cornersPerPath"] = found ? static_cast<double>(corners) / found : 0;
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

// Anywhere to anywhere: the longest searches the farm offers.
void BM_FindPathAcrossFarm(benchmark::State& state) {
  const engine::NavMesh mesh = BuildOrThrow(Farm());
  RunPathQueries(state, Trips(mesh, 200), mesh);
}
BENCHMARK(BM_FindPathAcrossFarm)->Unit(benchmark::kMicrosecond);

// Trips of up to 20 m each way, like a creature's walk between waypoints.
void BM_FindPathNearby(benchmark::State& state) {
  const engine::NavMesh mesh = BuildOrThrow(Farm());
  RunPathQueries(state, Trips(mesh, 20), mesh);
}
BENCHMARK(BM_FindPathNearby)->Unit(benchmark::kMicrosecond);

// Ends inside the solid sheds: each answer is the route to the nearest reachable point.
void BM_FindPathIntoAShed(benchmark::State& state) {
  const engine::NavGeometry farm = Farm();
  const engine::NavMesh mesh = BuildOrThrow(farm);
  std::vector<std::pair<glm::vec3, glm::vec3>> trips;
  for (size_t i = 0; i < farm.solids.size(); ++i)
    if (farm.solids[i].halfExtents.y == 2) {  // the sheds are 4 m high
      const glm::vec3 floor = farm.solids[i].center - glm::vec3(0, 2, 0);
      auto start = mesh.SamplePosition(floor + glm::vec3(0, 0, 12), 6);
      if (start) trips.emplace_back(start->position, floor);
    }
  RunPathQueries(state, trips, mesh);
}
BENCHMARK(BM_FindPathIntoAShed)->Unit(benchmark::kMicrosecond);

void BM_SamplePosition(benchmark::State& state) {
  const engine::NavMesh mesh = BuildOrThrow(Farm());
  std::mt19937 random(13);
  std::uniform_real_distribution<float> place(-95, 95);
  std::vector<glm::vec3> points(256);
  for (auto& p : points) p = {place(random), 1, place(random)};
  size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(mesh.SamplePosition(points[next++ % 256], 2));
}
BENCHMARK(BM_SamplePosition)->Unit(benchmark::kMicrosecond);

}  // namespace
