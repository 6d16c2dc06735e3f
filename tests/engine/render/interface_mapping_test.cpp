/*
 * Checks how InterfaceMapping fits the 1280 x 720 reference area into windows of other sizes. Each
 * case gives a window with its expected scale and offset, and the test then derives the far
 * corner, the whole window in reference pixels and the round trip of several points from the same
 * mapping.
 */
#include <gtest/gtest.h>

#include "engine/render/InterfaceMapping.h"

namespace engine {
namespace {

// A window position is the reference position times scale plus offset. For 640 x 480 the factors
// are 0.5 and 0.667; the smaller wins, the area becomes 640 x 360, and (480 - 360) / 2 = 60 is
// left above it.
struct MappingCase {
  glm::vec2 window;
  float scale;
  glm::vec2 offset;
};

class InterfaceMappingTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(InterfaceMappingTest, FitsTheReferenceAreaCentredWithTheSmallerFactor) {
  const MappingCase& c = GetParam();
  const InterfaceMapping m = InterfaceMapping::ForWindow(c.window);
  EXPECT_FLOAT_EQ(m.scale, c.scale);
  EXPECT_FLOAT_EQ(m.offset.x, c.offset.x);
  EXPECT_FLOAT_EQ(m.offset.y, c.offset.y);

  // The reference corners land inside the window, and the mapping runs both ways.
  const glm::vec2 farCorner = m.ToWindow({1280.0f, 720.0f});
  EXPECT_LE(farCorner.x, c.window.x + 1e-3f);
  EXPECT_LE(farCorner.y, c.window.y + 1e-3f);
  // The whole window in reference pixels, bars included: what the canvases span.
  const WidgetRect whole = m.WindowInReference();
  // Bars lie outside the reference area, so the minimum is negative: a 1280 x 1024 window starts
  // at y = -152 and is 1024 high.
  EXPECT_NEAR(whole.min.x, -c.offset.x / c.scale, 1e-3f);
  EXPECT_NEAR(whole.min.y, -c.offset.y / c.scale, 1e-3f);
  EXPECT_NEAR(whole.size.x, c.window.x / c.scale, 1e-3f);
  EXPECT_NEAR(whole.size.y, c.window.y / c.scale, 1e-3f);
  for (glm::vec2 p :
       {glm::vec2(0, 0), glm::vec2(640, 360), glm::vec2(1280, 720), glm::vec2(17, 701)}) {
    const glm::vec2 back = m.ToReference(m.ToWindow(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, InterfaceMappingTest,
    ::testing::Values(MappingCase{{1280, 720}, 1.0f, {0, 0}},
                      MappingCase{{2560, 1440}, 2.0f, {0, 0}},
                      MappingCase{{1280, 1024}, 1.0f, {0, 152}},  // taller: bars top and bottom
                      MappingCase{{1920, 720}, 1.0f, {320, 0}},   // wider: bars left and right
                      MappingCase{{640, 480}, 0.5f, {0, 60}},
                      MappingCase{
                          {1000, 1000}, 1000.0f / 1280.0f, {0, 500 - 720 * 1000.0f / 2560.0f}}));

// A zero-sized window would give a scale of 0, and ToReference would then divide by it; the scale
// has to stay above zero.
TEST(InterfaceMappingTest, ADegenerateWindowStillGivesAFiniteMapping) {
  const InterfaceMapping m = InterfaceMapping::ForWindow({0, 0});
  EXPECT_GT(m.scale, 0.0f);
  EXPECT_TRUE(std::isfinite(m.ToReference({10, 10}).x));
}

}  // namespace
}  // namespace engine
