/*
 * Pins down when a tween ends, and whether its completion callback runs, when its target is
 * deactivated or destroyed, when it is killed, or when it has no duration. Each test starts
 * tweens, steps frames by hand and then checks the handle, the animated value and a callback
 * count. Several also check that the tween system holds no leftover tweens.
 */
#include "TweenFixture.h"

using namespace engine;

TEST_F(TweenFixture, KeepsRunningWhileTheTargetIsInactive) {
  bool done = false;
  Tween::ScaleTo(*box, 0.0f, 0.5f).OnComplete([&] {
    done = true;
    box->SetActive(false);
  });
  box->SetActive(false);
  // Thirty frames of 1/60 s add up to the full 0.5 s, all spent with the target inactive.
  Frames(30, 1.0 / 60.0);
  EXPECT_TRUE(done);
  EXPECT_EQ(box->transform().localScale, glm::vec3(0.0f));
}

TEST_F(TweenFixture, DiesWithItsTarget) {
  int completions = 0;
  auto tween = Tween::ScaleTo(*box, 3.0f, 1.0f).OnComplete([&] { ++completions; });
  // A control without a target: it must finish normally, so the other tween's end can be put down
  // to the destroyed box.
  auto other = TweenValue(1.0f, 1.0f);
  rt.RunFrame();
  Destroy(*box);
  rt.RunFrame();  // the destroy lands at the end of this frame
  Frames(120, 1.0 / 60.0);
  EXPECT_FALSE(tween.isActive());
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(other.isActive()) << "the untargeted tween ran to its end";
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(rt.service<TweenSystem>().activeCount(), 0u);
}

TEST_F(TweenFixture, ValueTweenDiesWithItsOwner) {
  auto& owner = GameObject::Create("Owner");
  auto tween =
      Tween::Float([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f, &owner);
  rt.RunFrame(0.25);
  Destroy(owner);
  rt.RunFrame(0.25);
  // Read only after the frame in which the destroy takes effect, because the tween may still
  // advance during that frame.
  const float frozen = value;
  rt.RunFrame(0.25);
  EXPECT_FALSE(tween.isActive());
  EXPECT_EQ(value, frozen);
  EXPECT_LT(value, 1.0f);
}

// Without a duration the tween completes but leaves the start value: the scale stays 0.5 and does
// not jump to 5.
TEST_F(TweenFixture, ZeroOrNegativeDurationCompletesOnTheFirstFrameAtTheStart) {
  box->transform().localScale = glm::vec3(0.5f);
  box->transform().setLocalEulerAngles({0, 20, 0});
  const glm::quat startRotation = box->transform().localRotation;
  int scaled = 0, punched = 0;
  auto scale = Tween::ScaleTo(*box, 5.0f, 0.0f).OnComplete([&] { ++scaled; });
  auto punch =
      Tween::PunchRotation(*box, {1, 1, 0}, -1.0f, 10, 0.5f).OnComplete([&] { ++punched; });
  EXPECT_EQ(scaled + punched, 0) << "nothing runs before the frame";

  rt.RunFrame();
  EXPECT_EQ(scaled, 1);
  EXPECT_EQ(punched, 1);
  EXPECT_FALSE(scale.isActive());
  EXPECT_FALSE(punch.isActive());
  EXPECT_EQ(box->transform().localScale, glm::vec3(0.5f));
  EXPECT_EQ(box->transform().localRotation, startRotation);
  // Further frames must not fire either callback again.
  Frames(5, 1.0 / 60.0);
  EXPECT_EQ(scaled + punched, 2);
}

TEST_F(TweenFixture, KillStopsWithoutCompletionUnlessAsked) {
  int completions = 0;
  auto stopped = TweenValue(1.0f, 1.0f).OnComplete([&] { ++completions; });
  rt.RunFrame(0.25);
  stopped.Kill();
  rt.RunFrame(0.25);
  EXPECT_NEAR(value, 0.25f, 1e-6f);
  EXPECT_EQ(completions, 0);

  Tween::ScaleTo(*box, 4.0f, 1.0f).OnComplete([&] { ++completions; });
  rt.RunFrame(0.25);
  // Passing true completes the tween first: the scale jumps to its end value 4, the callback runs,
  // and the return value counts the one tween killed.
  EXPECT_EQ(Tween::Kill(*box, true), 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(box->transform().localScale, glm::vec3(4.0f));
  EXPECT_EQ(rt.service<TweenSystem>().activeCount(), 0u);
}

TEST_F(TweenFixture, HandleOfAFinishedTweenIsHarmless) {
  auto tween = TweenValue(1.0f, 0.25f);
  rt.RunFrame(0.25);
  ASSERT_FALSE(tween.isActive());
  bool called = false;
  // Each setter must still return a chainable handle, yet have no effect: the endless loop must
  // not revive the tween, nor Kill(true) run the new callback.
  tween.SetEase(Ease::InBack).SetLoops(-1).OnComplete([&] { called = true; }).Kill(true);
  rt.RunFrame(0.25);
  EXPECT_FALSE(called);
  EXPECT_EQ(value, 1.0f);
}
