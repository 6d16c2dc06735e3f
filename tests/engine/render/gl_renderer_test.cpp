#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>

#include "engine/render/GlRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Window.h"
#include "tests/engine/render/gl_target.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSize{1280, 720};

glm::vec3 PixelAt(const RgbaImage& image, int x, int y) {
  const uint8_t* p = image.at(x, y);
  return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

class GlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlTarget& target = TargetOfSize(kSize);
    if (!target.renderer) GTEST_SKIP() << "no display to render to: " << target.noDisplay;
    window = target.window.get();
    renderer = target.renderer.get();
    ASSERT_EQ(window->drawableSize(), kSize);
    frame.camera.view = glm::lookAt(glm::vec3(0, 0, 5), glm::vec3(0), glm::vec3(0, 1, 0));
    frame.camera.projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.1f, 300.0f);
    frame.camera.fog.enabled = false;
    frame.camera.skyColour = {0.3f, 0.5f, 0.9f};
  }

  RgbaImage Render() {
    window->MakeCurrent();
    renderer->Draw(frame, kSize);
    RgbaImage image = renderer->ReadPixels(kSize);
    window->SwapBuffers();
    return image;
  }
  // A backdrop that covers the whole interface, so only what is drawn on it differs.
  void AddBackdrop(glm::vec4 colour) { frame.Add(UiImage{{{0, 0}, {1280, 720}}, nullptr, colour}); }

  Window* window = nullptr;
  GlRenderer* renderer = nullptr;
  RenderFrame frame;
};

struct LitCase {
  glm::vec3 colour;
  float sun;      // grey sun colour
  float ambient;  // grey ambient
};

class LitCubeTest : public GlRendererTest, public ::testing::WithParamInterface<LitCase> {};

TEST_P(LitCubeTest, ACubeAtTheCentreShowsItsColourTimesTheLight) {
  const LitCase& c = GetParam();
  frame.sun.direction = {0, 0, -1};  // straight onto the face the camera sees
  frame.sun.colour = glm::vec3(c.sun);
  frame.sun.ambient = glm::vec3(c.ambient);
  frame.meshes.push_back(
      {PrimitiveKind::Cube, Shading::Flat, glm::mat4(1.0f), glm::vec4(c.colour, 1)});
  const RgbaImage image = Render();

  const glm::vec3 expected = glm::min(c.colour * (c.sun + c.ambient), glm::vec3(1.0f));
  const glm::vec3 centre = PixelAt(image, 640, 360);
  for (int ch = 0; ch < 3; ++ch)
    EXPECT_NEAR(centre[ch], expected[ch], 3.0f / 255) << "channel " << ch;
  // Straight up the middle, the top of the view is open sky.
  const glm::vec3 sky = PixelAt(image, 640, 2);
  for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(sky[ch], frame.camera.skyColour[ch], 3.0f / 255);
}

INSTANTIATE_TEST_SUITE_P(Colours, LitCubeTest,
                         ::testing::Values(LitCase{{0.8f, 0.2f, 0.2f}, 0.55f, 0.45f},
                                           LitCase{{0.2f, 0.7f, 0.3f}, 0.55f, 0.45f},
                                           LitCase{{0.9f, 0.8f, 0.1f}, 0.6f, 0.4f},
                                           LitCase{{0.8f, 0.4f, 1.0f}, 0.2f, 0.3f}));

TEST_F(GlRendererTest, TheSideAwayFromTheSunIsDarkerThanTheSideFacingIt) {
  frame.sun.direction = glm::normalize(glm::vec3(-1, 0, -0.3f));  // lights the +x side
  frame.camera.view = glm::lookAt(glm::vec3(3, 0, 3), glm::vec3(0), glm::vec3(0, 1, 0));
  frame.meshes.push_back(
      {PrimitiveKind::Cube, Shading::Flat, glm::mat4(1.0f), {0.8f, 0.8f, 0.8f, 1}});
  const RgbaImage image = Render();
  // Seen from (3,0,3) the +z face is on the left of the centre and the +x face on the right.
  const float left = PixelAt(image, 590, 360).r, right = PixelAt(image, 690, 360).r;
  EXPECT_GT(right, left + 0.1f);
}

TEST_F(GlRendererTest, FogPullsDistantMeshesTowardsTheFogColour) {
  frame.camera.fog = {true, {0.9f, 0.9f, 0.9f}, 10.0f, 50.0f};
  frame.sun = {{0, 0, -1}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}};
  float previous = -1.0f;
  for (float distance : {5.0f, 20.0f, 35.0f, 60.0f}) {
    frame.meshes = {{PrimitiveKind::Cube,
                     Shading::Flat,
                     glm::scale(glm::translate(glm::mat4(1.0f), {0, 0, 5 - distance}),
                                glm::vec3(distance * 0.3f)),
                     {0.1f, 0.1f, 0.1f, 1}}};
    const float red = PixelAt(Render(), 640, 360).r;
    EXPECT_GT(red, previous) << "at " << distance;
    previous = red;
  }
  EXPECT_NEAR(previous, 0.9f, 3.0f / 255);  // past the end: all fog
}

TEST_F(GlRendererTest, FogFollowsTheDistanceOfEachPixelAcrossALargeGround) {
  frame.camera.fog = {true, {0.9f, 0.9f, 0.9f}, 40.0f, 160.0f};
  frame.sun = {{0, -1, 0}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}};
  frame.camera.view = glm::lookAt(glm::vec3(0, 3, 9), glm::vec3(0, 1, 0), glm::vec3(0, 1, 0));
  // Corners 140 m away; the ground in front of the eye is a few metres off and clear of fog.
  frame.meshes.push_back({PrimitiveKind::Plane,
                          Shading::Flat,
                          glm::scale(glm::mat4(1.0f), glm::vec3(20, 1, 20)),
                          {0.4f, 0.7f, 0.3f, 1}});
  const glm::vec3 near = PixelAt(Render(), 640, 680);
  EXPECT_NEAR(near.r, 0.4f, 3.0f / 255);
  EXPECT_NEAR(near.g, 0.7f, 3.0f / 255);
}

TEST_F(GlRendererTest, ABlobShadowDarkensTheGroundUnderIt) {
  frame.sun = {{0, -1, 0}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}};
  frame.camera.view = glm::lookAt(glm::vec3(0, 4, 4), glm::vec3(0), glm::vec3(0, 1, 0));
  frame.meshes.push_back(
      {PrimitiveKind::Plane, Shading::Flat, glm::mat4(1.0f), {0.4f, 0.8f, 0.3f, 1}});
  frame.shadows.push_back({{0, 0, 0}, 0.8f, 0.5f});
  const RgbaImage image = Render();
  const glm::vec3 under = PixelAt(image, 640, 360), beside = PixelAt(image, 640 + 300, 360);
  EXPECT_NEAR(beside.g, 0.8f, 3.0f / 255);
  EXPECT_NEAR(under.g, beside.g * 0.5f + 0.06f * 0.5f, 6.0f / 255);
}

TEST_F(GlRendererTest, AParticleDrawsAsASoftDiscFacingTheCamera) {
  const RgbaImage before = Render();
  frame.particles.push_back({{0, 0, 0}, {1.0f, 0.2f, 0.1f, 1.0f}, 1.0f});
  const RgbaImage image = Render();
  const glm::vec3 centre = PixelAt(image, 640, 360);
  EXPECT_NEAR(centre.r, 1.0f, 3.0f / 255);
  EXPECT_NEAR(centre.g, 0.2f, 3.0f / 255);
  // 1 unit across at 5 units away is about 125 pixels; its square corners stay clear.
  EXPECT_EQ(PixelAt(image, 640 + 58, 360 + 58), PixelAt(before, 640 + 58, 360 + 58));
  EXPECT_NE(PixelAt(image, 640 + 40, 360), PixelAt(before, 640 + 40, 360));
}

TEST_F(GlRendererTest, ThousandsOfPrimitivesCostOneCallPerMesh) {
  for (int i = 0; i < 3000; ++i) {
    const glm::vec3 p(float(i % 60) - 30.0f, float(i / 60 % 10) - 5.0f, -float(i / 600) * 4.0f);
    frame.meshes.push_back({i % 2 ? PrimitiveKind::Cube : PrimitiveKind::Sphere,
                            Shading::Flat,
                            glm::scale(glm::translate(glm::mat4(1.0f), p), glm::vec3(0.3f)),
                            {1, 1, 1, 1}});
  }
  Render();
  EXPECT_EQ(renderer->stats().drawCalls, 1 + 2);  // the sky and two meshes
  EXPECT_GT(renderer->stats().meshesDrawn, 500);
}

// A menu's opaque backdrop over the whole window hides the world, so neither the sky nor the
// meshes behind it are drawn; a see-through or partial one leaves them. Drawn first, the
// backdrop is the clear colour: no draw call at all, the same pixels.
TEST_F(GlRendererTest, AnOpaqueBackdropOverTheWholeWindowHidesTheWorld) {
  frame.meshes.push_back({PrimitiveKind::Cube, Shading::Flat, glm::mat4(1.0f), {1, 0, 0, 1}});
  const glm::vec4 green{0.1f, 0.5f, 0.1f, 1.0f};
  struct Case {
    UiRect rect;
    float alpha;
    bool behindABadge;  // a small item is drawn before it
    int drawCalls;      // 0 or 1: the interface alone; 3: the sky, the cube and the interface
    glm::ivec2 probe;   // shows the backdrop's own colour only when nothing is behind it
  };
  const Case cases[] = {
      {{{0, 0}, {1280, 720}}, 1.0f, false, 0, {640, 360}},
      {{{-20, -20}, {1300, 740}}, 1.0f, false, 0, {640, 360}},
      {{{0, 0}, {1280, 720}}, 1.0f, true, 1, {640, 360}},
      {{{0, 0}, {1280, 720}}, 0.55f, false, 3, {640, 360}},  // a shade: the cube shows through
      {{{0, 0}, {1280, 700}}, 1.0f, false, 3, {640, 710}},   // short of the bottom: the sky shows
  };
  for (const Case& c : cases) {
    frame.interface.clear();
    if (c.behindABadge) frame.Add(UiImage{{{10, 10}, {20, 20}}, nullptr, {1, 1, 1, 1}});
    frame.Add(UiImage{c.rect, nullptr, glm::vec4(glm::vec3(green), c.alpha)});
    const RgbaImage image = Render();
    EXPECT_EQ(renderer->stats().drawCalls, c.drawCalls) << c.rect.max.y << " " << c.alpha;
    const glm::vec3 seen = PixelAt(image, c.probe.x, c.probe.y);
    const bool plainBackdrop =
        glm::all(glm::lessThan(glm::abs(seen - glm::vec3(green)), glm::vec3(2.0f / 255)));
    EXPECT_EQ(plainBackdrop, c.drawCalls < 3) << c.rect.max.y << " " << c.alpha;
  }
}

TEST_F(GlRendererTest, ARoundedRectShowsItsColourAndRoundsItsCorners) {
  AddBackdrop({0, 0, 0, 1});
  const glm::vec3 colour{0.2f, 0.6f, 0.9f};
  frame.Add(UiRoundedRect{{{200, 200}, {400, 300}}, glm::vec4(colour, 1), 40});
  UiRoundedRect pressed{{{600, 200}, {800, 300}}, glm::vec4(colour, 1), 40};
  pressed.pressed = true;
  frame.Add(pressed);
  const RgbaImage image = Render();

  const glm::vec3 centre = PixelAt(image, 300, 250);
  for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(centre[ch], colour[ch], 2.0f / 255);
  EXPECT_NEAR(PixelAt(image, 202, 250).b, colour.b, 2.0f / 255);  // the straight edge is filled
  EXPECT_EQ(PixelAt(image, 203, 203), glm::vec3(0));              // the corner is cut away
  EXPECT_EQ(PixelAt(image, 195, 250), glm::vec3(0));              // nothing spills outside
  EXPECT_NEAR(PixelAt(image, 700, 250).b, colour.b * 0.8f, 2.0f / 255);  // pressed: darker
}

struct TextCase {
  TextAlign align;
  float inkCentreMin, inkCentreMax;  // where the ink's middle falls, across the 100..900 rect
};

class TextDrawTest : public GlRendererTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextDrawTest, ALabelDrawsInkOnlyInsideItsRect) {
  AddBackdrop({1, 1, 1, 1});
  UiText label;
  label.text = "Collect the eggs";
  label.rect = {{100, 100}, {900, 160}};
  label.size = 40;
  label.colour = {0, 0, 0, 1};
  label.align = GetParam().align;
  label.verticalAlign = TextVerticalAlign::Middle;
  frame.Add(label);
  const RgbaImage image = Render();

  int inside = 0, outside = 0;
  float inkMinX = 1e9f, inkMaxX = -1e9f;
  for (int y = 0; y < kSize.y; ++y)
    for (int x = 0; x < kSize.x; ++x) {
      if (PixelAt(image, x, y).r > 0.6f) continue;
      if (label.rect.contains({x + 0.5f, y + 0.5f})) {
        ++inside;
        inkMinX = std::min(inkMinX, float(x));
        inkMaxX = std::max(inkMaxX, float(x));
      } else {
        ++outside;
      }
    }
  EXPECT_GT(inside, 1000);
  EXPECT_EQ(outside, 0);
  const float centre = (inkMinX + inkMaxX) * 0.5f;
  EXPECT_GE(centre, GetParam().inkCentreMin);
  EXPECT_LE(centre, GetParam().inkCentreMax);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextDrawTest,
                         ::testing::Values(TextCase{TextAlign::Left, 100, 400},
                                           TextCase{TextAlign::Centre, 495, 505},
                                           TextCase{TextAlign::Right, 600, 900}));

TEST_F(GlRendererTest, APictureIsDrawnTintedInItsRect) {
  AddBackdrop({0, 0, 0, 1});
  auto picture = std::make_shared<RgbaImage>();
  picture->width = 2;
  picture->height = 1;
  picture->pixels = {255, 0, 0, 255, 0, 255, 0, 255};  // red then green
  frame.Add(UiImage{{{100, 100}, {500, 300}}, picture, {1, 1, 0.5f, 1}});
  frame.Add(UiImage{{{600, 100}, {1000, 300}}, picture, {0.5f, 0.5f, 0.5f, 1}});
  const RgbaImage image = Render();
  EXPECT_NEAR(PixelAt(image, 120, 200).r, 1.0f, 2.0f / 255);
  EXPECT_NEAR(PixelAt(image, 480, 200).g, 1.0f, 2.0f / 255);
  EXPECT_NEAR(PixelAt(image, 620, 200).r, 0.5f, 2.0f / 255);
  EXPECT_EQ(PixelAt(image, 90, 200), glm::vec3(0));
}

TEST_F(GlRendererTest, AScreenshotIsAPngOfTheWindowWithTheSamePixels) {
  frame.meshes.push_back(
      {PrimitiveKind::Sphere, Shading::Smooth, glm::mat4(1.0f), {0.9f, 0.5f, 0.1f, 1}});
  UiText label;
  label.text = "Level 1";
  label.rect = {{20, 20}, {400, 80}};
  frame.Add(label);
  const RgbaImage shown = Render();
  const std::string path = testing::TempDir() + "render_screenshot.png";
  WritePng(shown, path);

  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_GT(bytes.size(), 33u);
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
  EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
  auto be32 = [&](size_t at) {
    return int(bytes[at]) << 24 | int(bytes[at + 1]) << 16 | int(bytes[at + 2]) << 8 |
           bytes[at + 3];
  };
  EXPECT_EQ(be32(16), kSize.x);
  EXPECT_EQ(be32(20), kSize.y);

  const RgbaImage decoded = ReadPng(path);
  ASSERT_EQ(decoded.width, kSize.x);
  ASSERT_EQ(decoded.height, kSize.y);
  EXPECT_EQ(decoded.pixels, shown.pixels);
  std::filesystem::remove(path);
}

TEST(PngWriterTest, RefusesAnEmptyPictureAndAnUnwritablePath) {
  EXPECT_THROW(WritePng(RgbaImage{}, testing::TempDir() + "empty.png"), std::runtime_error);
  RgbaImage one{1, 1, {1, 2, 3, 255}, "dot"};
  EXPECT_THROW(WritePng(one, "/nonexistent-folder/dot.png"), std::runtime_error);
}

// A panel growing in: its text is drawn as the whole line made small, inside the widget's scaled
// rect, never as a column of full-size letters running out below it.
TEST_F(GlRendererTest, TextInAScaledWidgetStaysInsideItsScaledRect) {
  AddBackdrop({0, 0, 0, 1});
  UiText line;
  line.text = "Walk out to the marker";
  line.size = 40;
  line.colour = {1, 1, 1, 1};
  line.align = TextAlign::Centre;
  line.verticalAlign = TextVerticalAlign::Middle;
  line.scale = glm::vec2(0.25f);
  line.rect = {{500, 300}, {500 + 600 * 0.25f, 300 + 60 * 0.25f}};
  frame.Add(line);
  const RgbaImage image = Render();
  int inside = 0, outside = 0;
  const int margin = 3;
  for (int y = 0; y < kSize.y; ++y)
    for (int x = 0; x < kSize.x; ++x) {
      if (PixelAt(image, x, y).r < 0.5f) continue;
      const bool within =
          x >= 500 - margin && x < 650 + margin && y >= 300 - margin && y < 315 + margin;
      ++(within ? inside : outside);
    }
  EXPECT_GT(inside, 20) << "the shrunken line is drawn";
  EXPECT_EQ(outside, 0) << "letters drawn outside the widget's scaled rect";
}

// Windows of other shapes: the interface keeps its aspect, centred, while a full-screen shade
// reaches every edge of the window so no band stays undimmed.
struct LetterboxCase {
  glm::ivec2 window;
  glm::ivec2 barPixel;     // a pixel in a bar beside the reference area
  glm::ivec2 insidePixel;  // the middle of the small red square
  glm::vec2 referenceOfTopLeft;
};

class GlRendererLetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(GlRendererLetterboxTest, TheInterfaceIsCentredAndFullScreenShadesReachTheEdges) {
  const LetterboxCase& c = GetParam();
  GlTarget& target = TargetOfSize(c.window);
  if (!target.renderer) GTEST_SKIP() << "no display to render to: " << target.noDisplay;
  Window* window = target.window.get();
  GlRenderer* renderer = target.renderer.get();
  window->MakeCurrent();
  const glm::ivec2 size = window->drawableSize();
  ASSERT_EQ(size, c.window);
  RenderFrame frame;
  frame.camera.fog = {true, {0, 0, 0}, 10, 20};
  frame.camera.skyColour = {0, 0, 0};
  frame.camera.projection =
      glm::perspective(glm::radians(60.0f), float(size.x) / float(size.y), 0.1f, 100.0f);
  frame.Add(UiImage{{{0, 0}, {1280, 720}}, nullptr, {0, 0, 1, 1}});     // the shade
  frame.Add(UiImage{{{600, 320}, {680, 400}}, nullptr, {1, 0, 0, 1}});  // in the middle
  frame.Add(UiImage{{{0, 0}, {80, 80}}, nullptr, {0, 1, 0, 1}});        // at the top-left corner
  renderer->Draw(frame, size);
  const RgbaImage image = renderer->ReadPixels(size);

  const glm::vec3 bar = PixelAt(image, c.barPixel.x, c.barPixel.y);
  EXPECT_GT(bar.b, 0.99f) << "the shade leaves the bar at " << c.barPixel.x << "," << c.barPixel.y;
  EXPECT_GT(PixelAt(image, c.insidePixel.x, c.insidePixel.y).r, 0.99f);
  // A widget that does not span the screen stays where the reference area puts it.
  const InterfaceMapping mapping = InterfaceMapping::ForWindow(glm::vec2(size));
  const glm::vec2 corner = mapping.ToWindow({40, 40});
  EXPECT_GT(PixelAt(image, int(corner.x), int(corner.y)).g, 0.99f);
  EXPECT_LT(PixelAt(image, c.barPixel.x, c.barPixel.y).g, 0.01f);
  // The pointer mapping of the window agrees with the drawing.
  EXPECT_EQ(window->interfaceMapping().ToReference({0, 0}), c.referenceOfTopLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, GlRendererLetterboxTest,
    ::testing::Values(
        // 4:3: scale 0.5, the 640×360 area 60 pixels down, bars above and below.
        LetterboxCase{{640, 480}, {320, 30}, {320, 240}, {0, -120}},
        // 800×480: scale 0.625, 15-pixel bands above and below.
        LetterboxCase{{800, 480}, {400, 5}, {400, 240}, {0, -24}},
        // A tall phone held sideways: scale 0.5, bars 90 pixels wide left and right.
        LetterboxCase{{820, 360}, {40, 180}, {410, 180}, {-180, 0}}));

}  // namespace
}  // namespace engine
