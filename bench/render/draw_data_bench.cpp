#include <benchmark/benchmark.h>

#include "bench/render/scene_frames.h"
#include "engine/render/DrawData.h"

namespace engine {
namespace {

std::shared_ptr<const RgbaImage> Picture() {
  auto image = std::make_shared<RgbaImage>();
  image->width = image->height = 64;
  image->pixels.assign(64 * 64 * 4, 200);
  return image;
}

const Font& SharedFont() {
  static const Font font = Font::LoadDefault();
  return font;
}

// CPU cost of turning a recorded frame (5,000 primitives, 200 interface items) into draw data.
void BM_BuildDrawData(benchmark::State& state) {
  std::mt19937 random(7);
  RenderFrame frame;
  bench::SetCamera(frame);
  bench::FillMeshes(frame, int(state.range(0)), random);
  bench::FillInterface(frame, int(state.range(1)), Picture());
  const InterfaceMapping mapping = InterfaceMapping::ForWindow({1920, 1080});
  DrawDataBuilder builder;
  DrawData data;
  for (auto _ : state) {
    builder.Build(frame, SharedFont(), mapping, data);
    benchmark::DoNotOptimize(data.instances.data());
  }
  state.counters["drawn"] = double(data.instances.size());
  state.counters["uiVertices"] = double(data.uiVertices.size());
}
BENCHMARK(BM_BuildDrawData)->Args({5000, 200})->Unit(benchmark::kMillisecond);

// Recording the frame as well: clearing and refilling the lists, then building.
void BM_RecordAndBuild(benchmark::State& state) {
  std::mt19937 random(7);
  RenderFrame source;
  bench::SetCamera(source);
  bench::FillMeshes(source, 5000, random);
  const auto picture = Picture();
  const InterfaceMapping mapping = InterfaceMapping::ForWindow({1920, 1080});
  RenderFrame frame;
  DrawDataBuilder builder;
  DrawData data;
  for (auto _ : state) {
    frame.Clear();
    frame.camera = source.camera;
    for (const MeshInstance& mesh : source.meshes) frame.meshes.push_back(mesh);
    bench::FillInterface(frame, 200, picture);
    builder.Build(frame, SharedFont(), mapping, data);
    benchmark::DoNotOptimize(data.instances.data());
  }
}
BENCHMARK(BM_RecordAndBuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Start-up cost of the interface font: reading DejaVu Sans and baking its atlas.
void BM_LoadDefaultFont(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Font::LoadDefault());
}
BENCHMARK(BM_LoadDefaultFont)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
