/*
 * Checks the easing curves by comparing Evaluate with hand-computed samples, one parameterised
 * test per Point, and then checks the ends of five curves separately. The samples reach every
 * segment of OutBounce, the mirrored InBounce and the dip of InBack below zero, so an error in one
 * segment shows up as its own failing case. The table allows for rounding, while the end checks
 * demand exact values.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using engine::Ease;

namespace {

struct Point {
  Ease ease;
  float t;
  float expected;  // worked out by hand from the closed forms
};

// OutBounce: 7.5625 t² below 1/2.75, then 7.5625 (t - c)² + k with (c, k) = (1.5/2.75, 0.75),
// (2.25/2.75, 0.9375), (2.625/2.75, 0.984375). InBounce(t) = 1 - OutBounce(1 - t).
// InBack: t² (2.70158 t - 1.70158); OutBack: u² (2.70158 u + 1.70158) + 1 with u = t - 1.
// OutElastic: 2^(-10t) sin((t - 0.075) 2π / 0.3) + 1.
const Point kPoints[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::OutQuad, 0.0f, 0.0f},
    {Ease::OutQuad, 0.25f, 0.4375f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::OutQuad, 0.8f, 0.96f},
    {Ease::OutQuad, 1.0f, 1.0f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::OutBounce, 0.0f, 0.0f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.8f, 0.94f},
    {Ease::OutBounce, 0.95f, 0.98453125f},
    {Ease::OutBounce, 1.0f, 1.0f},
    {Ease::InBounce, 0.0f, 0.0f},
    {Ease::InBounce, 0.05f, 0.01546875f},
    {Ease::InBounce, 0.2f, 0.06f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InBounce, 0.8f, 0.6975f},
    {Ease::InBounce, 1.0f, 1.0f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::InOutBounce, 0.75f, 0.8828125f},
    {Ease::InBack, 0.0f, 0.0f},
    {Ease::InBack, 0.2f, -0.04645056f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::InBack, 0.8f, 0.29419776f},
    {Ease::InBack, 1.0f, 1.0f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::OutElastic, 1.0f, 1.0f},
};

class EaseTable : public ::testing::TestWithParam<Point> {};

}  // namespace

TEST_P(EaseTable, MatchesTheClosedForm) {
  const Point& p = GetParam();
  // The tolerance covers float rounding only; EaseName and the input in the message identify the
  // failing sample.
  EXPECT_NEAR(engine::Evaluate(p.ease, p.t), p.expected, 2e-6f)
      << engine::EaseName(p.ease) << "(" << p.t << ")";
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseTable, ::testing::ValuesIn(kPoints));

// The ends have to be pinned, not computed. At 1 the OutElastic formula above gives 1 + 2^-10 ×
// sin(30°), about 1.00049, which would leave a finished tween slightly off its target.
TEST(Ease, EndsAreExactAndOutsideIsClamped) {
  for (Ease e : {Ease::OutBounce, Ease::InBounce, Ease::InBack, Ease::OutElastic, Ease::InExpo}) {
    EXPECT_EQ(engine::Evaluate(e, 0.0f), 0.0f) << engine::EaseName(e);
    EXPECT_EQ(engine::Evaluate(e, 1.0f), 1.0f) << engine::EaseName(e);
    // Inputs outside 0 to 1 give the end values, so an overshooting time never extrapolates the
    // curve.
    EXPECT_EQ(engine::Evaluate(e, -0.5f), 0.0f) << engine::EaseName(e);
    EXPECT_EQ(engine::Evaluate(e, 1.5f), 1.0f) << engine::EaseName(e);
  }
}
