#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawData.h"

namespace engine {
namespace {

class DrawDataTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { font = new Font(Font::LoadDefault()); }
  static void TearDownTestSuite() {
    delete font;
    font = nullptr;
  }
  void SetUp() override {
    frame.camera.view = glm::lookAt(glm::vec3(0, 0, 10), glm::vec3(0), glm::vec3(0, 1, 0));
    frame.camera.projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.1f, 100.0f);
  }
  MeshInstance At(PrimitiveKind kind, glm::vec3 position, Shading shading = Shading::Flat,
                  float alpha = 1.0f) {
    return {kind, shading, glm::translate(glm::mat4(1.0f), position), {1, 1, 1, alpha}};
  }
  void Build() { builder.Build(frame, *font, InterfaceMapping::ForWindow({1280, 720}), data); }
  // A frame of this one text; its vertex count.
  size_t BuildText(const UiText& text) {
    frame.interface.clear();
    frame.Add(text);
    Build();
    return data.uiVertices.size();
  }

  static Font* font;
  RenderFrame frame;
  DrawDataBuilder builder;
  DrawData data;
};
Font* DrawDataTest::font = nullptr;

TEST_F(DrawDataTest, GroupsInstancesIntoOneBatchPerMeshWithOpaqueFirst) {
  frame.meshes = {At(PrimitiveKind::Sphere, {1, 0, 0}),
                  At(PrimitiveKind::Cube, {0, 0, 0}),
                  At(PrimitiveKind::Cube, {0, 1, 0}, Shading::Flat, 0.5f),
                  At(PrimitiveKind::Cube, {0, 2, 0}),
                  At(PrimitiveKind::Sphere, {2, 0, 0}, Shading::Smooth),
                  At(PrimitiveKind::Sphere, {3, 0, 0})};
  frame.meshes[3].colour = {0.2f, 0.3f, 0.4f, 1.0f};
  Build();
  ASSERT_EQ(data.meshBatches.size(), 4u);
  ASSERT_EQ(data.instances.size(), 6u);
  struct Expected {
    PrimitiveKind kind;
    Shading shading;
    bool blended;
    uint32_t count;
  } expected[] = {{PrimitiveKind::Cube, Shading::Flat, false, 2},
                  {PrimitiveKind::Sphere, Shading::Flat, false, 2},
                  {PrimitiveKind::Sphere, Shading::Smooth, false, 1},
                  {PrimitiveKind::Cube, Shading::Flat, true, 1}};
  uint32_t first = 0;
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(data.meshBatches[i].kind, expected[i].kind) << i;
    EXPECT_EQ(data.meshBatches[i].shading, expected[i].shading) << i;
    EXPECT_EQ(data.meshBatches[i].blended, expected[i].blended) << i;
    EXPECT_EQ(data.meshBatches[i].count, expected[i].count) << i;
    EXPECT_EQ(data.meshBatches[i].first, first) << i;
    first += expected[i].count;
  }
  // Instances keep their own matrix and colour, in frame order within a batch.
  EXPECT_EQ(data.instances[1].world, frame.meshes[3].world);
  EXPECT_EQ(data.instances[1].colour, frame.meshes[3].colour);
  EXPECT_EQ(data.instances[5].colour.a, 0.5f);
}

struct CullCase {
  PrimitiveKind kind;
  glm::vec3 position;
  float scale;
  bool visible;
};

class CullingTest : public DrawDataTest, public ::testing::WithParamInterface<CullCase> {};

TEST_P(CullingTest, DropsOnlyWhatCannotTouchTheView) {
  const CullCase& c = GetParam();
  frame.meshes = {{c.kind, Shading::Flat,
                   glm::scale(glm::translate(glm::mat4(1.0f), c.position), glm::vec3(c.scale)),
                   glm::vec4(1.0f)}};
  Build();
  EXPECT_EQ(data.instances.size(), c.visible ? 1u : 0u);
  EXPECT_EQ(data.culledMeshes, c.visible ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CullingTest,
    ::testing::Values(CullCase{PrimitiveKind::Cube, {0, 0, 0}, 1, true},
                      CullCase{PrimitiveKind::Cube, {0, 0, 20}, 1, false},    // behind the eye
                      CullCase{PrimitiveKind::Cube, {0, 0, -200}, 1, false},  // past the far plane
                      CullCase{PrimitiveKind::Cube, {40, 0, 0}, 1, false},    // off to the side
                      CullCase{PrimitiveKind::Cube, {40, 0, 0}, 60, true},    // but big enough
                      CullCase{PrimitiveKind::Plane, {0, -3, 8}, 1, true},    // the ground ahead
                      CullCase{
                          PrimitiveKind::Cylinder, {0, 6.3f, 0}, 1, true},  // only its foot in view
                      CullCase{PrimitiveKind::Sphere, {0, 0, 10.05f}, 1, true}));  // eye inside

struct DetailCase {
  PrimitiveKind kind;
  float distance;  // ahead of the eye
  glm::vec3 scale;
  MeshDetail expected;
};

class MeshDetailTest : public DrawDataTest, public ::testing::WithParamInterface<DetailCase> {};

// 60 degrees of view over 720 pixels: a unit across at distance d shows about 624 / d pixels.
TEST_P(MeshDetailTest, RoundMeshesThatShowSmallAreCutCoarser) {
  const DetailCase& c = GetParam();
  frame.camera.projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.1f, 1000.0f);
  frame.meshes = {{c.kind, Shading::Flat,
                   glm::scale(glm::translate(glm::mat4(1.0f), {0, 0, 10 - c.distance}), c.scale),
                   glm::vec4(1.0f)}};
  Build();
  ASSERT_EQ(data.meshBatches.size(), 1u);
  EXPECT_EQ(data.meshBatches[0].detail, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeshDetailTest,
    ::testing::Values(DetailCase{PrimitiveKind::Sphere, 5, glm::vec3(1), MeshDetail::Full},
                      DetailCase{PrimitiveKind::Sphere, 50, glm::vec3(1), MeshDetail::Medium},
                      DetailCase{PrimitiveKind::Sphere, 300, glm::vec3(1), MeshDetail::Low},
                      DetailCase{PrimitiveKind::Capsule, 300, glm::vec3(20), MeshDetail::Full},
                      // A long thin stem is judged by how wide it shows, not how long.
                      DetailCase{PrimitiveKind::Cylinder, 5, {0.04f, 5, 0.04f}, MeshDetail::Low},
                      DetailCase{PrimitiveKind::Cone, 0.2f, glm::vec3(1), MeshDetail::Full},
                      DetailCase{PrimitiveKind::Cube, 300, glm::vec3(1), MeshDetail::Full}));

TEST_F(DrawDataTest, OpaqueMeshesGoFrontToBackAndBlendedOnesBackToFront) {
  for (float alpha : {1.0f, 0.5f})
    for (float z : {-20.0f, 5.0f, -5.0f})
      frame.meshes.push_back(At(PrimitiveKind::Cube, {0, 0, z}, Shading::Flat, alpha));
  Build();
  ASSERT_EQ(data.meshBatches.size(), 2u);
  ASSERT_EQ(data.instances.size(), 6u);
  const float expectedZ[] = {5, -5, -20, -20, -5, 5};  // the eye is at z = 10
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(data.instances[i].world[3].z, expectedZ[i]) << i;
}

// Stacked ground layers go top layer first, so at equal depth the upper one stays: a plane is
// ordered by the eye's height above it, not by how far its centre is.
TEST_F(DrawDataTest, StackedPlanesGoTopLayerFirst) {
  const auto plane = [](glm::vec3 at, glm::vec4 colour) {
    return MeshInstance{PrimitiveKind::Plane, Shading::Flat,
                        glm::scale(glm::translate(glm::mat4(1.0f), at), glm::vec3(10, 1, 10)),
                        colour};
  };
  frame.meshes = {plane({0, -2, 10}, {0, 1, 0, 1}),        // the grass, centred under the eye
                  plane({0, -1.95f, -40}, {1, 0, 0, 1})};  // a path on it, far ahead
  Build();
  ASSERT_EQ(data.instances.size(), 2u);
  EXPECT_EQ(data.instances[0].colour, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(data.instances[1].colour, glm::vec4(0, 1, 0, 1));
}

struct FogCase {
  bool fogEnabled;
  float distance;  // of a unit cube ahead of the eye; fog begins at 20
  bool fogged;
};

class MeshFogTest : public DrawDataTest, public ::testing::WithParamInterface<FogCase> {};

TEST_P(MeshFogTest, FogIsLeftOutOnlyWhereItCannotReachAnyPixel) {
  const FogCase& c = GetParam();
  frame.camera.fog = {c.fogEnabled, {1, 1, 1}, 20.0f, 60.0f};
  frame.meshes = {At(PrimitiveKind::Cube, {0, 0, 10 - c.distance})};
  Build();
  ASSERT_EQ(data.meshBatches.size(), 1u);
  EXPECT_EQ(data.meshBatches[0].fogged, c.fogged);
}

INSTANTIATE_TEST_SUITE_P(Cases, MeshFogTest,
                         ::testing::Values(FogCase{true, 5, false},
                                           FogCase{true, 19.5f, true},  // its back corners reach it
                                           FogCase{true, 50, true}, FogCase{false, 50, false}));

TEST_F(DrawDataTest, BlobShadowsOutsideTheViewAreDropped) {
  frame.shadows = {{{0, -1, 0}, 0.5f, 0.5f},     // ahead of the eye
                   {{0, -1, 30}, 0.5f, 0.5f},    // behind it
                   {{40, -1, 0}, 0.5f, 0.5f},    // off to the side
                   {{40, -1, 0}, 60.0f, 0.5f}};  // but wide enough to reach in
  Build();
  ASSERT_EQ(data.shadows.size(), 2u);
  EXPECT_EQ(data.shadows[0].groundPoint, frame.shadows[0].groundPoint);
  EXPECT_EQ(data.shadows[1].radius, 60.0f);
}

TEST_F(DrawDataTest, FullyTransparentMeshesAreNotDrawn) {
  frame.meshes = {At(PrimitiveKind::Cube, {0, 0, 0}, Shading::Flat, 0.0f)};
  Build();
  EXPECT_TRUE(data.instances.empty());
}

TEST_F(DrawDataTest, InterfaceBatchesBreakOnlyWhereTheKindOfQuadOrThePictureChanges) {
  auto a = std::make_shared<RgbaImage>(RgbaImage{2, 2, std::vector<uint8_t>(16, 255), "a"});
  auto b = std::make_shared<RgbaImage>(RgbaImage{2, 2, std::vector<uint8_t>(16, 128), "b"});
  frame.Add(UiRoundedRect{{{0, 0}, {100, 100}}, {1, 0, 0, 1}, 10});
  frame.Add(UiRoundedRect{{{0, 0}, {90, 90}}, {1, 1, 0, 1}, 10});
  frame.Add(UiImage{{{0, 0}, {50, 50}}, a});
  frame.Add(UiImage{{{0, 0}, {50, 50}}, a});
  UiText label;
  label.text = "OK";
  label.rect = {{0, 0}, {100, 40}};
  frame.Add(label);
  frame.Add(label);
  frame.Add(UiImage{{{0, 0}, {50, 50}}, b});
  frame.Add(UiRoundedRect{{{0, 0}, {10, 10}}, {0, 0, 1, 1}, 0});
  Build();
  struct Expected {
    float mode;
    std::shared_ptr<const RgbaImage> image;
    uint32_t quads;
  };
  const Expected expected[] = {
      {0, nullptr, 2}, {1, a, 2}, {2, nullptr, 4}, {1, b, 1}, {0, nullptr, 1}};
  ASSERT_EQ(data.uiBatches.size(), std::size(expected));
  uint32_t first = 0;
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(data.uiBatches[i].mode, expected[i].mode) << i;
    EXPECT_EQ(data.uiBatches[i].image, expected[i].image) << i;
    EXPECT_EQ(data.uiBatches[i].firstIndex, first) << i;
    EXPECT_EQ(data.uiBatches[i].indexCount, expected[i].quads * 6) << i;
    first += expected[i].quads * 6;
  }
  EXPECT_EQ(data.uiIndices.size(), first);
  for (uint32_t index : data.uiIndices) ASSERT_LT(index, data.uiVertices.size());
}

TEST_F(DrawDataTest, InterfaceVerticesFollowTheListOrderWithTheirModes) {
  frame.Add(UiRoundedRect{{{10, 20}, {110, 70}}, {0, 1, 0, 1}, 8});
  frame.Add(UiImage{{{0, 0}, {40, 40}}, nullptr, {0, 0, 1, 1}});  // no picture: a plain quad
  UiText label;
  label.text = "X";
  label.rect = {{200, 200}, {300, 240}};
  label.colour = {1, 1, 0, 1};
  frame.Add(label);
  Build();
  ASSERT_EQ(data.uiVertices.size(), 12u);
  EXPECT_EQ(data.uiVertices[0].mode, 0.0f);
  EXPECT_EQ(data.uiVertices[0].halfSize, glm::vec2(50, 25));
  EXPECT_EQ(data.uiVertices[0].radius, 8.0f);
  EXPECT_EQ(data.uiVertices[4].mode, 0.0f);
  EXPECT_EQ(data.uiVertices[4].colour, glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(data.uiVertices[8].mode, 2.0f);
  EXPECT_EQ(data.uiVertices[8].colour, glm::vec4(1, 1, 0, 1));
  EXPECT_GE(data.uiVertices[8].position.x, 200.0f);
  ASSERT_EQ(data.uiBatches.size(), 2u);  // the two shapes, then the text
  EXPECT_EQ(data.uiBatches[0].mode, 0.0f);
  EXPECT_EQ(data.uiBatches[1].mode, 2.0f);
  EXPECT_EQ(data.uiBatches[0].image, nullptr);
}

TEST_F(DrawDataTest, APressedRectIsDarkerAndSmaller) {
  UiRoundedRect button{{{100, 100}, {300, 160}}, {0.5f, 1.0f, 0.25f, 1.0f}, 12};
  frame.Add(button);
  button.pressed = true;
  frame.Add(button);
  Build();
  ASSERT_EQ(data.uiVertices.size(), 8u);
  const UiVertex& up = data.uiVertices[0];
  const UiVertex& down = data.uiVertices[4];
  EXPECT_LT(down.halfSize.x, up.halfSize.x);
  EXPECT_LT(down.halfSize.y, up.halfSize.y);
  EXPECT_NEAR(down.colour.g, 0.8f, 1e-5f);
  EXPECT_EQ(down.colour.a, 1.0f);
}

TEST_F(DrawDataTest, TheRadiusNeverExceedsHalfTheShorterSide) {
  frame.Add(UiRoundedRect{{{0, 0}, {200, 40}}, {1, 1, 1, 1}, 500});
  Build();
  EXPECT_EQ(data.uiVertices[0].radius, 20.0f);
}

TEST_F(DrawDataTest, ACaretAddsOneQuadAtTheEndOfTheText) {
  UiText field;
  field.text = "Tom";
  field.rect = {{100, 100}, {400, 140}};
  const size_t without = BuildText(field);
  field.caretByte = 3;
  ASSERT_EQ(BuildText(field), without + 4);
  const UiVertex& caret = data.uiVertices[without];
  EXPECT_GT(caret.position.x, data.uiVertices[without - 2].position.x - 3.0f);
  EXPECT_EQ(caret.mode, 0.0f);
}

// The glyph quads' extent, in reference pixels.
UiRect GlyphExtent(const DrawData& data) {
  UiRect box{glm::vec2(1e9f), glm::vec2(-1e9f)};
  for (const UiVertex& v : data.uiVertices) {
    if (v.mode != 2.0f) continue;
    box.min = glm::min(box.min, v.position);
    box.max = glm::max(box.max, v.position);
  }
  return box;
}

// A growing panel's text is laid out at the widget's own size and shrunk as one piece: the same
// lines, smaller, never re-wrapped into a column of full-size letters.
TEST_F(DrawDataTest, ScaledTextKeepsItsLinesAndShrinksAsAWhole) {
  UiText line;
  line.text = "Sweep the kitchen floor";
  line.rect = {{100, 100}, {700, 160}};
  line.size = 40;
  frame.Add(line);
  Build();
  const UiRect full = GlyphExtent(data);
  ASSERT_LT(full.size().y, 60.0f) << "one line at full size";

  for (float scale : {0.5f, 0.1f}) {
    frame.interface.clear();
    line.scale = glm::vec2(scale);
    line.rect.max = line.rect.min + glm::vec2(600, 60) * scale;  // as the widget shows it
    frame.Add(line);
    Build();
    const UiRect shrunk = GlyphExtent(data);
    EXPECT_NEAR(shrunk.size().x, full.size().x * scale, full.size().x * scale * 0.1f) << scale;
    EXPECT_NEAR(shrunk.size().y, full.size().y * scale, full.size().y * scale * 0.25f) << scale;
    EXPECT_GE(shrunk.min.x, line.rect.min.x - 1.0f) << scale;
    EXPECT_LE(shrunk.max.y, line.rect.max.y + 1.0f) << scale;
  }

  frame.interface.clear();
  line.scale = glm::vec2(0.0f);  // a closed panel: nothing, and no division by zero
  line.rect.max = line.rect.min;
  frame.Add(line);
  Build();
  EXPECT_TRUE(data.uiVertices.empty());
}

TEST_F(DrawDataTest, AnOutlinedTextDrawsOneRimQuadPerGlyphFirst) {
  UiText title;
  title.text = "Hi";
  title.rect = {{100, 100}, {400, 140}};
  const size_t plain = BuildText(title);
  title.outline = {0, 0, 0, 0.6f};
  ASSERT_EQ(BuildText(title), plain * 2);
  ASSERT_EQ(data.uiBatches.size(), 2u);
  EXPECT_EQ(data.uiBatches[0].mode, 3.0f);
  EXPECT_EQ(data.uiBatches[1].mode, 2.0f);
  const UiVertex& rim = data.uiVertices.front();
  const UiVertex& glyph = data.uiVertices[plain];  // the same glyph's fill
  EXPECT_EQ(rim.colour, title.outline);
  EXPECT_EQ(data.uiVertices.back().colour, title.colour);
  // The rim quad reaches past its glyph by the rim, in place and in the atlas alike; the glyph's
  // own corners in the atlas bound what it samples.
  EXPECT_LT(rim.position.x, glyph.position.x);
  EXPECT_LT(rim.uv.x, glyph.uv.x);
  EXPECT_EQ(rim.local, glyph.uv);
  EXPECT_GT(rim.rim.x, 0.0f);
  EXPECT_GT(rim.rim.y, 0.0f);
}

// Only a quad that spans the screen on an axis is stretched to the window's edges.
TEST_F(DrawDataTest, ShadesSpanningTheScreenReachTheWindowsEdges) {
  frame.Add(UiImage{{{0, 0}, {1280, 720}}, nullptr, {0, 0, 0, 0.5f}});
  frame.Add(UiImage{{{0, 0}, {1280, 80}}, nullptr, {0, 0, 0, 0.5f}});
  frame.Add(UiImage{{{0, 0}, {200, 80}}, nullptr, {0, 0, 0, 0.5f}});
  builder.Build(frame, *font, InterfaceMapping::ForWindow({2400, 1080}), data);
  ASSERT_EQ(data.uiVertices.size(), 12u);
  // 2400×1080: scale 1.5, the reference area 1920 wide, 240 window pixels (160 reference) aside.
  EXPECT_LE(data.uiVertices[0].position.x, -160.0f);
  EXPECT_GE(data.uiVertices[2].position.x, 1440.0f);
  EXPECT_LE(data.uiVertices[4].position.x, -160.0f);  // the bar along the top
  EXPECT_GE(data.uiVertices[6].position.x, 1440.0f);
  EXPECT_LT(data.uiVertices[6].position.y, 81.0f);
  EXPECT_GT(data.uiVertices[8].position.x, -1.0f);  // a box in the corner stays put
  EXPECT_LT(data.uiVertices[10].position.x, 201.0f);
}

}  // namespace
}  // namespace engine
