/*
 * Checks how frame time turns into tween progress: the frame on which a tween ends, the default
 * ease, the time scale, and looping. Frame lengths are passed in explicitly, so each expected
 * value follows from the summed time. Most of the looping tests use quarter-second frames on a
 * one-second tween, which puts the samples on exact quarters of a loop.
 */
#include <vector>

#include "TweenFixture.h"

using namespace engine;

TEST_F(TweenFixture, OneSecondTweenEndsOnTheFrameThatReachesOneSecond) {
  int completions = 0;
  auto tween = Tween::ScaleTo(*box, 2.0f, 1.0f).OnComplete([&] { ++completions; });
  // 1/60 has no exact binary form, so the sum must neither reach one second on frame 59 nor fall
  // short of it on frame 60.
  Frames(59, 1.0 / 60.0);
  EXPECT_TRUE(tween.isActive());
  EXPECT_LT(box->transform().localScale.x, 2.0f);
  EXPECT_EQ(completions, 0);

  rt.RunFrame(1.0 / 60.0);
  EXPECT_FALSE(tween.isActive());
  EXPECT_EQ(box->transform().localScale, glm::vec3(2.0f));
  EXPECT_EQ(completions, 1);

  Frames(10, 1.0 / 60.0);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, DefaultEaseIsOutQuad) {
  Tween::ScaleTo(*box, 0.0f, 1.0f);
  rt.RunFrame(0.5);
  // OutQuad(0.5) is 0.75, so three quarters of the way from 1 to 0 is already covered at half
  // time.
  EXPECT_NEAR(box->transform().localScale.x, 1.0f - 0.75f, 1e-6f);
}

TEST_F(TweenFixture, EaseShapesTheProgress) {
  // Going from 0 to 1 makes the scale equal to the eased progress itself.
  box->transform().localScale = glm::vec3(0.0f);
  Tween::ScaleTo(*box, 1.0f, 1.0f).SetEase(Ease::OutBounce);
  rt.RunFrame(0.5);
  EXPECT_NEAR(box->transform().localScale.y, 0.765625f, 1e-5f);
}

TEST_F(TweenFixture, TinyTimeScaleStretchesOneSecondToAHundredThousandSeconds) {
  Time::setTimeScale(0.00001f);
  bool done = false;
  auto tween = TweenValue(1.0f, 1.0f).OnComplete([&] { done = true; });

  Frames(990, 100.0);  // 99,000 s of real time
  EXPECT_FALSE(done);
  EXPECT_TRUE(tween.isActive());
  // 990 frames × 100 s × 0.00001 gives 0.99 s of game time.
  EXPECT_NEAR(tween.elapsed(), 0.99, 1e-4);
  EXPECT_NEAR(value, 0.99f, 1e-4f);

  int more = 0;
  while (!done && more < 20) {
    rt.RunFrame(100.0);
    ++more;
  }
  EXPECT_TRUE(done);
  EXPECT_GE(more, 10) << "finished before 100,000 s of real time";
  // The float nearest to 0.00001 lies slightly below it, so 1000 frames can sum to just under one
  // second and need one more.
  EXPECT_LE(more, 11);
  EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenFixture, ZeroTimeScaleNeverEndsAGameTimeTween) {
  Time::setTimeScale(0.0f);
  auto tween = TweenValue(1.0f, 1.0f);
  Frames(100, 1000.0);
  EXPECT_TRUE(tween.isActive());
  EXPECT_EQ(tween.elapsed(), 0.0);
  EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenFixture, RealTimeTweenIgnoresTheTimeScale) {
  for (float scale : {0.0f, 0.00001f, 4.0f}) {
    Time::setTimeScale(scale);
    // Each pass has to begin at 0 for 59/60 to be the right value after 59 frames.
    value = 0.0f;
    bool done = false;
    TweenValue(1.0f, 1.0f).SetUpdate(true).OnComplete([&] { done = true; });
    Frames(59, 1.0 / 60.0);
    EXPECT_FALSE(done) << "scale " << scale;
    EXPECT_NEAR(value, 59.0f / 60.0f, 1e-4f) << "scale " << scale;
    rt.RunFrame(1.0 / 60.0);
    EXPECT_TRUE(done) << "scale " << scale;
  }
}

TEST_F(TweenFixture, EndlessYoyoGoesBackAndForth) {
  bool completed = false;
  auto tween =
      TweenValue(1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
  std::vector<float> seen;
  for (int i = 0; i < 10; ++i) {
    rt.RunFrame(0.25);
    seen.push_back(value);
  }
  const std::vector<float> expected{0.25f, 0.5f,  0.75f, 1.0f,  0.75f,
                                    0.5f,  0.25f, 0.0f,  0.25f, 0.5f};
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-6f) << i;

  Frames(400, 0.25);
  EXPECT_TRUE(tween.isActive());
  EXPECT_FALSE(completed);
}

TEST_F(TweenFixture, YoyoTwiceEndsBackAtTheStart) {
  bool completed = false;
  TweenValue(1.0f, 1.0f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { completed = true; });
  // Seven frames are 1.75 s: one loop up, then three quarters of the way back down, hence 0.25.
  Frames(7, 0.25);
  EXPECT_NEAR(value, 0.25f, 1e-6f);
  EXPECT_FALSE(completed);
  rt.RunFrame(0.25);
  EXPECT_TRUE(completed);
  EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenFixture, RestartLoopsJumpBackToTheStart) {
  bool completed = false;
  TweenValue(1.0f, 1.0f).SetLoops(3, LoopType::Restart).OnComplete([&] { completed = true; });
  // 1.25 s is a quarter into the second loop; six more frames make 2.75 s, three quarters into the
  // third.
  Frames(5, 0.25);
  EXPECT_NEAR(value, 0.25f, 1e-6f);
  Frames(6, 0.25);
  EXPECT_NEAR(value, 0.75f, 1e-6f);
  EXPECT_FALSE(completed);
  rt.RunFrame(0.25);
  EXPECT_TRUE(completed);
  // The last loop stays at its end and does not jump back to 0.
  EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenFixture, YoyoPlaysTheCurveBackwards) {
  TweenValue(1.0f, 1.0f).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo);
  Frames(5, 0.25);  // a quarter into the way back: OutQuad(0.75)
  // The time runs backwards through the same curve: 1 - 0.25² = 0.9375. Easing the way back afresh
  // would give 1 - OutQuad(0.25) = 0.5625.
  EXPECT_NEAR(value, 0.9375f, 1e-6f);
}

TEST_F(TweenFixture, LongFrameCanCrossSeveralLoops) {
  TweenValue(1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
  rt.RunFrame(3.25);  // fourth loop (backwards), a quarter in
  EXPECT_NEAR(value, 0.75f, 1e-6f);
}
