/*
 * Draws small scenes through a Runtime into an actual GL window and judges the result by the
 * pixels of a screenshot. Each test borrows a cached window from TargetOfSize, skips when it has
 * no renderer, and hands a finished scene to the runtime. The window is then attached to the
 * RenderSystem, events are pumped and one frame is run before the picture goes through a temporary
 * PNG. The window outlives the runtime, so each test detaches it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/render/gl_target.h"

namespace engine {
namespace {

// Drops alpha and scales the bytes to 0..1, so a stored 204 compares as 0.8.
glm::vec3 PixelAt(const RgbaImage& image, int x, int y) {
  const uint8_t* p = image.at(x, y);
  return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

// A live scene drawn by the render system into a real window, then read back as a screenshot.
TEST(RenderWindowTest, TheLiveSceneIsDrawnThroughItsCameraAndLight) {
  GlTarget& target = TargetOfSize({1280, 720});
  if (!target.renderer) GTEST_SKIP() << "no display to render to: " << target.noDisplay;
  // Windows of other sizes stay open between tests, so the current context may belong to another
  // one.
  target.window->MakeCurrent();

  Runtime rt(RuntimeOptions{false, 1.0 / 60.0, 1});
  auto scene = std::make_unique<Scene>("Fixture");
  auto& eye = scene->Create("Eye");
  eye.tag = "MainCamera";
  eye.transform().localPosition = {0, 0, -5};  // looking along +Z at the origin
  eye.AddComponent<Camera>().backgroundColor = {0.3f, 0.5f, 0.9f};
  auto& sun = scene->Create("Sun").AddComponent<Light>();  // shining along +Z, onto the -Z faces
  // Direct 0.5 and ambient 0.5 add up to 1 on a face lit head-on, so the mesh's own colour reaches
  // the screen unchanged.
  sun.color = glm::vec3(0.5f);
  sun.intensity = 1.0f;
  sun.ambientColor = glm::vec3(0.5f);
  sun.fog.enabled = false;
  auto& red = scene->Create("Red");
  red.AddComponent<MeshRenderer>().color = {0.8f, 0.2f, 0.2f, 1};
  auto& green = scene->Create("Green");
  green.transform().localPosition = {2.5f, 0, 0};  // to the right
  green.AddComponent<MeshRenderer>().color = {0.2f, 0.8f, 0.2f, 1};
  auto& canvas = scene->Create("Canvas");
  canvas.AddComponent<Canvas>();
  auto& label = scene->Create("Title", &canvas);
  auto& rect = label.AddComponent<RectTransform>();
  // Anchored to the top left corner, the label covers x 20..319 and y 20..69 in the screenshot,
  // which is the area searched for ink below.
  rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.0f);
  rect.anchoredPosition = {20, 20};
  rect.sizeDelta = {300, 50};
  auto& text = label.AddComponent<Text>();
  text.text = "Score 10";
  text.fontSize = 36;
  text.color = {0, 0, 0, 1};
  rt.SetActiveScene(std::move(scene));

  RenderSystem& renderer = rt.service<RenderSystem>();
  renderer.AttachWindow(target.window.get());
  renderer.PumpEvents();
  rt.RunFrame(1.0 / 60.0);
  ASSERT_NE(renderer.stats(), nullptr);
  EXPECT_EQ(renderer.stats()->meshesDrawn, 2);

  const std::string path = testing::TempDir() + "render_window.png";
  renderer.Screenshot(path);
  const RgbaImage shot = ReadPng(path);
  std::filesystem::remove(path);
  ASSERT_EQ(shot.width, 1280);
  ASSERT_EQ(shot.height, 720);

  const glm::vec3 centre = PixelAt(shot, 640, 360);
  // Allows three steps of an 8-bit channel for rounding.
  EXPECT_NEAR(centre.r, 0.8f, 3.0f / 255);
  EXPECT_NEAR(centre.g, 0.2f, 3.0f / 255);
  int greenLeft = 0, greenRight = 0;
  for (int x = 0; x < 1280; ++x) {
    const glm::vec3 p = PixelAt(shot, x, 360);
    // The sky has green 0.5 and the red mesh 0.2, so neither passes for the green mesh. A mirrored
    // view would put the hits left of 640.
    if (std::abs(p.g - 0.8f) < 0.02f && p.r < 0.3f) (x < 640 ? greenLeft : greenRight)++;
  }
  EXPECT_EQ(greenLeft, 0);
  EXPECT_GT(greenRight, 50);
  // The sky's red is 0.3, so a pixel counts as ink once black text has taken away more than half
  // of it.
  int ink = 0;
  for (int y = 20; y < 70; ++y)
    for (int x = 20; x < 320; ++x) ink += PixelAt(shot, x, y).r < 0.15f;
  EXPECT_GT(ink, 200);

  renderer.AttachWindow(nullptr);
  EXPECT_EQ(renderer.stats(), nullptr);
}

// On a window wider than the reference screen the canvases span it: a widget in the canvas's top
// right corner is drawn in the window's top right corner, not at the reference screen's edge.
TEST(RenderWindowTest, CanvasesSpanAWiderWindowSoCornerWidgetsReachItsCorners) {
  GlTarget& target = TargetOfSize({820, 360});
  if (!target.renderer) GTEST_SKIP() << "no display to render to: " << target.noDisplay;
  target.window->MakeCurrent();

  Runtime rt(RuntimeOptions{false, 1.0 / 60.0, 1});
  auto scene = std::make_unique<Scene>("Fixture");
  auto& canvas = scene->Create("Canvas");
  canvas.AddComponent<Canvas>();
  auto& corner = scene->Create("Corner", &canvas);
  auto& rect = corner.AddComponent<RectTransform>();
  // With the pivot in the same corner as the anchors, the whole square lies inside the canvas.
  rect.anchorMin = rect.anchorMax = rect.pivot = {1.0f, 0.0f};
  rect.sizeDelta = {40, 40};
  corner.AddComponent<Image>().color = {1, 0, 0, 1};
  rt.SetActiveScene(std::move(scene));

  RenderSystem& renderer = rt.service<RenderSystem>();
  renderer.AttachWindow(target.window.get());
  // The screen rectangle is checked before any frame has run. The scale is 360 / 720 = 0.5, so a
  // 90-pixel bar is 180 units and the width is 1280 + 2 * 180 = 1640.
  renderer.PumpEvents();
  // 820×360 shows the reference screen at half size with 90-pixel bars left and right.
  EXPECT_EQ(rt.service<UiSystem>().screen(), (WidgetRect{{-180, 0}, {1640, 720}}));
  rt.RunFrame(1.0 / 60.0);
  const std::string path = testing::TempDir() + "render_window_wide.png";
  renderer.Screenshot(path);
  const RgbaImage shot = ReadPng(path);
  std::filesystem::remove(path);
  auto red = [&](int x, int y) {
    const glm::vec3 p = PixelAt(shot, x, y);
    return p.r > 0.9f && p.g < 0.1f && p.b < 0.1f;
  };
  // The 40-unit square is 20 pixels wide here, covering x 800..819 and y 0..19, with its middle at
  // (810, 10).
  EXPECT_TRUE(red(810, 10)) << "in the window's corner";
  // The reference screen ends at pixel 90 + 640 = 730, so a square held there would cover 710..729
  // and include this point.
  EXPECT_FALSE(red(720, 10)) << "not at the reference screen's edge";
  renderer.AttachWindow(nullptr);
}

}  // namespace
}  // namespace engine
