/*
 * Checks the tweens that act on a transform: rotating to a target, punching a rotation, shaking a
 * scale, and chaining one scale tween from another's completion. Rotations are compared by the
 * angle between quaternions, because different Euler angles can describe the same orientation. The
 * shake tests that compare runs build a fresh Runtime for each one, so that the random draws
 * depend on the seed alone.
 */
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "TweenFixture.h"

using namespace engine;

namespace {
// Angle in degrees of the rotation that takes a to b. The product is normalised because rounding
// can leave it off unit length, and glm::angle expects a unit quaternion.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
}
}  // namespace

TEST_F(TweenFixture, RotateToTakesTheShortWayRound) {
  box->transform().setEulerAngles({0, 170, 0});
  Tween::RotateTo(*box, {0, -170, 0}, 1.0f).SetEase(Ease::Linear);
  rt.RunFrame(0.5);
  // Half way along the 20° arc is yaw 180, not yaw 0 (the 340° way).
  EXPECT_NEAR(AngleBetween(box->transform().rotation(), Transform::FromEuler({0, 180, 0})), 0.0f,
              0.05f);
  rt.RunFrame(0.5);
  EXPECT_NEAR(AngleBetween(box->transform().rotation(), Transform::FromEuler({0, -170, 0})), 0.0f,
              0.05f);
}

TEST_F(TweenFixture, RotateToInWorldOrLocalSpace) {
  auto& parent = GameObject::Create("Parent");
  // The parent's quarter turn is what separates the two spaces; with an unrotated parent both
  // children would end up alike.
  parent.transform().setEulerAngles({0, 90, 0});
  auto& worldChild = GameObject::Create("World", &parent);
  auto& localChild = GameObject::Create("Local", &parent);
  const glm::vec3 target{0, 0, 30};
  Tween::RotateTo(worldChild, target, 2.0f, RotationSpace::World);
  Tween::RotateTo(localChild, target, 2.0f, RotationSpace::Local);
  rt.RunFrame(2.0);
  EXPECT_NEAR(AngleBetween(worldChild.transform().rotation(), Transform::FromEuler(target)), 0.0f,
              0.05f);
  EXPECT_NEAR(AngleBetween(localChild.transform().localRotation, Transform::FromEuler(target)),
              0.0f, 0.05f);
  // The local child reaches the target relative to its parent, so in world space it must still be
  // far from it.
  EXPECT_GT(AngleBetween(localChild.transform().rotation(), Transform::FromEuler(target)), 45.0f);
}

TEST_F(TweenFixture, PunchRotationSwingsAndSettlesAtTheStart) {
  box->transform().setLocalEulerAngles({0, 10, 0});
  const glm::quat start = box->transform().localRotation;
  Tween::PunchRotation(*box, {0, 0, 30}, 1.0f, 4, 0.5f).SetEase(Ease::Linear);
  // Four swings of a quarter second: +30 at 0.25 s, then back past the start to
  // -30 × 0.5 × 2/3 at 0.5 s.
  rt.RunFrame(0.25);
  EXPECT_NEAR(AngleBetween(box->transform().localRotation, start), 30.0f, 0.05f);
  EXPECT_NEAR(box->transform().localEulerAngles().z, 30.0f, 0.05f);
  rt.RunFrame(0.25);
  // The offset is multiplied on the right of the start rotation, so the punch turns about the
  // object's own axes, not the parent's.
  EXPECT_NEAR(
      AngleBetween(box->transform().localRotation, start * Transform::FromEuler({0, 0, -10})), 0.0f,
      0.05f);
  rt.RunFrame(0.5);
  EXPECT_NEAR(AngleBetween(box->transform().localRotation, start), 0.0f, 1e-3f);
}

TEST_F(TweenFixture, ShakeScaleStaysWithinStrengthAndEndsAtTheStart) {
  box->transform().localScale = glm::vec3(2.0f);
  bool done = false;
  Tween::ShakeScale(*box, 1.0f, 0.5f, 10, 90.0f, false).OnComplete([&] { done = true; });
  float largest = 0.0f;
  while (!done) {
    rt.RunFrame(1.0 / 60.0);
    // The strength limits the length of the whole offset vector, not each axis separately. The
    // largest offset over the run is kept, as a single frame may happen to lie near the start.
    largest = std::max(largest, glm::length(box->transform().localScale - glm::vec3(2.0f)));
  }
  EXPECT_GT(largest, 0.3f) << "hardly shook";
  // The small slack is for float rounding; the final scale below must match exactly.
  EXPECT_LE(largest, 0.5f + 1e-4f);
  EXPECT_EQ(box->transform().localScale, glm::vec3(2.0f));
}

TEST_F(TweenFixture, ShakeFadesOutWhenAsked) {
  // The same seed draws the same directions, so only the fading differs between the two runs.
  auto peakInLastQuarter = [](bool fadeOut) {
    Runtime runtime;
    auto scene = std::make_unique<Scene>("Shake");
    auto& o = scene->Create("O");
    // The reference to the object stays valid: only the pointer to the scene moves, not the scene.
    runtime.SetActiveScene(std::move(scene));
    Tween::ShakeScale(o, 1.0f, 1.0f, 8, 90.0f, fadeOut).SetEase(Ease::Linear);
    float peak = 0.0f;
    for (int i = 0; i < 60; ++i) {
      runtime.RunFrame(1.0 / 60.0);
      // Frames 45 to 59 are the last quarter of the one-second shake.
      if (i >= 45) peak = std::max(peak, glm::length(o.transform().localScale - glm::vec3(1.0f)));
    }
    return peak;
  };
  EXPECT_LT(peakInLastQuarter(true), 0.5f * peakInLastQuarter(false));
}

TEST_F(TweenFixture, ShakeRepeatsExactlyWithTheSameSeed) {
  auto record = [](uint64_t seed) {
    Runtime runtime(RuntimeOptions{.seed = seed});
    auto scene = std::make_unique<Scene>("Shake");
    auto& o = scene->Create("O");
    runtime.SetActiveScene(std::move(scene));
    Tween::ShakeScale(o, 1.0f, 1.0f, 3, 90.0f, true);
    std::vector<glm::vec3> scales;
    for (int i = 0; i < 60; ++i) {
      runtime.RunFrame();
      scales.push_back(o.transform().localScale);
    }
    return scales;
  };
  // Exact float equality over all 60 frames: a single extra or reordered random draw would break
  // it.
  EXPECT_EQ(record(7), record(7));
  EXPECT_NE(record(7), record(8));
}

TEST_F(TweenFixture, NextTweenMadeOnCompletionStartsWhereTheLastEnded) {
  box->transform().localScale = glm::vec3(0.0f);
  std::vector<float> steps;
  Tween::ScaleTo(*box, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
    steps.push_back(box->transform().localScale.x);
    // Started from inside the completion callback, so the system must cope with a new tween while
    // it is finishing another.
    Tween::ScaleTo(*box, 0.5f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
      steps.push_back(box->transform().localScale.x);
    });
  });
  rt.RunFrame(0.5);
  ASSERT_EQ(steps, std::vector<float>{1.0f});
  rt.RunFrame(0.25);
  // Half of the second tween's 0.5 s has passed, halfway from 1 to 0.5. It began at the reached
  // end value and used up no time in the frame that created it.
  EXPECT_NEAR(box->transform().localScale.x, 0.75f, 1e-6f);
  rt.RunFrame(0.25);
  EXPECT_EQ(steps, (std::vector<float>{1.0f, 0.5f}));
}
