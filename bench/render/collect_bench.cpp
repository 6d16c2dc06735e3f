/*
 * Measures the CPU work between a live scene and its finished draw data, without opening a window.
 * A seeded scene is built, made active and run for one frame; each iteration then records it into
 * a RenderFrame, which the builder turns into DrawData. The frame, builder and data outlive the
 * iterations, so the loop measures repeated use of the same objects. The counters are read from
 * the frame after the loop and so describe the last recording.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A farm-sized live scene seen by one camera: 5,000 primitives in groups of ten under parent
// objects (50 of them casting blob shadows), and an interface of 200 widgets, half pictures and
// panels, half labels.
std::unique_ptr<Scene> FarmScene(int primitives, int widgets) {
  auto scene = std::make_unique<Scene>("Bench");
  std::mt19937 random(11);
  std::uniform_real_distribution<float> spread(-100.0f, 100.0f), unit(0.0f, 1.0f);
  auto& eye = scene->Create("Eye");
  eye.tag = "MainCamera";
  eye.transform().localPosition = {0, 1.7f, 0};
  eye.AddComponent<Camera>();
  auto& ground = scene->Create("Ground");
  ground.transform().localScale = {20, 1, 20};
  ground.AddComponent<MeshRenderer>().mesh = PrimitiveKind::Plane;
  GameObject* group = nullptr;
  // Starts at 1 because the ground already counts as one primitive.
  for (int i = 1; i < primitives; ++i) {
    // True at 1, 11, 21 and so on, so the group is set before the first part uses it.
    if (i % 10 == 1) {
      group = &scene->Create("Group");
      group->transform().localPosition = {spread(random), 0, spread(random)};
      group->transform().setEulerAngles({0, unit(random) * 360.0f, 0});
    }
    auto& o = scene->Create("Part", group);
    o.transform().localPosition = {unit(random) * 4, unit(random) * 3, unit(random) * 4};
    o.transform().localScale = glm::vec3(0.3f + unit(random));
    auto& mesh = o.AddComponent<MeshRenderer>();
    mesh.mesh = PrimitiveKind(i % kPrimitiveKindCount);
    mesh.color = {unit(random), unit(random), unit(random), 1};
    // Casters are parts 100, 200 and so on; the flag is cleared on the others.
    mesh.castShadows = i % 100 == 0;
  }
  auto& canvas = scene->Create("Canvas");
  canvas.AddComponent<Canvas>();
  auto sprite = Sprite::Solid("Icon", 32, 32, {1, 1, 1, 1});
  for (int i = 0; i < widgets; ++i) {
    auto& w = scene->Create("Widget", &canvas);
    auto& rect = w.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.0f);
    // A grid of 10 columns and 12 rows that starts again when full: widget 125 lands at (600, 0),
    // over widget 5.
    rect.anchoredPosition = {float(i % 10) * 120.0f, float(i / 10 % 12) * 58.0f};
    rect.sizeDelta = {110, 50};
    if (i % 2) {
      auto& text = w.AddComponent<Text>();
      text.text = i % 4 == 1 ? "Coins: 1250" : "Collect the eggs before sunset";
      text.fontSize = 20;
      text.alignment = TextAnchor::MiddleCenter;
    } else {
      // Even widgets alternate: 0, 4, 8 have no sprite, 2, 6, 10 share the icon.
      w.AddComponent<Image>().sprite = i % 4 ? sprite : nullptr;
    }
  }
  return scene;
}

// The CPU side of a frame: collecting it from the live scene and building its draw data.
void BM_CollectAndBuildFrame(benchmark::State& state) {
  Runtime rt;
  rt.SetActiveScene(FarmScene(5000, 200));
  rt.RunFrame();
  RenderSystem& renderer = rt.service<RenderSystem>();
  // Static because the benchmark library may call this function several times while choosing an
  // iteration count; the font is loaded once.
  static const Font font = Font::LoadDefault();
  const InterfaceMapping mapping = InterfaceMapping::ForWindow({1920, 1080});
  RenderFrame frame;
  DrawDataBuilder builder;
  DrawData data;
  for (auto _ : state) {
    renderer.BuildFrame(frame);
    builder.Build(frame, font, mapping, data);
    benchmark::DoNotOptimize(data.instances.data());
  }
  state.counters["meshes"] = double(frame.meshes.size());
  state.counters["shadows"] = double(frame.shadows.size());
  state.counters["ui"] = double(frame.interface.size());
}
BENCHMARK(BM_CollectAndBuildFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
