/*
 * Checks how play time becomes a pose, through the Animation component and on clips and keyframe
 * tracks directly. The component tests use an inactive camera: activating it or calling Play
 * starts a four-second shot, frames of chosen lengths carry it forward, and a counter shows how
 * often its end was reported. The rest cover a looping clip that adds to an object's own position,
 * the wrap modes, and sampling outside the keys.
 */
#include "AnimationFixture.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// A cut-scene camera's shot: along the lane for 2 s while turning to the right, then across.
std::shared_ptr<AnimationClip> Shot() {
  // Each key is a time in seconds with position, angles and scale. The key at 4 s stands before
  // the one at 2 s, and still the shot plays in order of time.
  return AnimationClip::Keyframed("Shot", {{0.0f, {{0, 2, 0}, {0, 0, 0}, {1, 1, 1}}},
                                           {4.0f, {{10, 2, 10}, {0, 90, 0}, {1, 1, 1}}},
                                           {2.0f, {{0, 2, 10}, {0, 90, 0}, {1, 1, 1}}}});
}

struct ClipFixture : AnimationFixture {
  GameObject* camera = nullptr;
  Animation* animation = nullptr;
  int finished = 0;
  void SetUp() override {
    AnimationFixture::SetUp();
    camera = &GameObject::Create("CutCam");
    // Inactive during the setup, because activation starts the clip and both clip and callback
    // must be in place by then.
    camera->SetActive(false);
    animation = &camera->AddComponent<Animation>();
    animation->clip = Shot();
    animation->onFinished = [this] { ++finished; };
  }
};

}  // namespace

TEST_F(ClipFixture, KeyframedClipReachesItsEndPoseAtItsLength) {
  EXPECT_EQ(animation->length(), 4.0f);
  camera->SetActive(true);  // plays automatically
  ASSERT_TRUE(animation->isPlaying());
  // The first pose is applied on activation, before a frame has run.
  EXPECT_EQ(camera->transform().localPosition, glm::vec3(0, 2, 0));

  rt.RunFrame(1.0);
  // Halfway between the keys at 0 s and 2 s: z is 5 of 10, the turn 45 of 90 degrees.
  EXPECT_NEAR(glm::distance(camera->transform().localPosition, glm::vec3(0, 2, 5)), 0.0f, 1e-5f);
  EXPECT_NEAR(camera->transform().localEulerAngles().y, 45.0f, 1e-3f);
  rt.RunFrame(2.0);
  // At 3 s, halfway from the key at 2 s to the one at 4 s, x is 5 of 10.
  EXPECT_NEAR(camera->transform().localPosition.x, 5.0f, 1e-5f);
  EXPECT_TRUE(animation->isPlaying());
  EXPECT_EQ(finished, 0);

  rt.RunFrame(1.0);
  EXPECT_EQ(camera->transform().localPosition, glm::vec3(10, 2, 10));
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_EQ(finished, 1);
  rt.RunFrame(1.0);
  EXPECT_EQ(camera->transform().localPosition, glm::vec3(10, 2, 10));
  EXPECT_EQ(animation->time(), 4.0f);
  EXPECT_EQ(finished, 1);
}

TEST_F(ClipFixture, WithoutPlayAutomaticallyItWaitsForPlay) {
  animation->playAutomatically = false;
  camera->transform().localPosition = {3, 3, 3};
  camera->SetActive(true);
  rt.RunFrame(1.0);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_EQ(camera->transform().localPosition, glm::vec3(3, 3, 3));

  animation->Play();
  rt.RunFrame(5.0);  // past the end: holds the last pose
  EXPECT_EQ(camera->transform().localPosition, glm::vec3(10, 2, 10));
  // The time stops at the clip's 4 s although the single frame was 5 s long.
  EXPECT_EQ(animation->time(), 4.0f);
  EXPECT_EQ(finished, 1);
}

TEST_F(ClipFixture, DisablingStopsItAndEnablingPlaysItAgainFromTheStart) {
  camera->SetActive(true);
  rt.RunFrame(1.0);
  animation->setEnabled(false);
  EXPECT_FALSE(animation->isPlaying());
  rt.RunFrame(1.0);
  // Stopping leaves the pose where it was at 1 s; it is not put back to the start.
  EXPECT_NEAR(camera->transform().localPosition.z, 5.0f, 1e-5f);

  animation->setEnabled(true);
  // Enabling applies the start pose at once. Half a second later, a quarter of the way to the key
  // at 2 s, z is 2.5.
  EXPECT_EQ(camera->transform().localPosition, glm::vec3(0, 2, 0));
  rt.RunFrame(0.5);
  EXPECT_NEAR(camera->transform().localPosition.z, 2.5f, 1e-5f);
}

TEST_F(AnimationFixture, LoopingAdditiveClipSwingsOnTopOfTheObject) {
  auto& broom = GameObject::Create("Broom");
  broom.transform().localPosition = {1, 0, 0};
  auto& sweep = broom.AddComponent<Animation>();
  // The procedural pose is added to the object's own position, whereas the keyframed shot above
  // replaces it.
  sweep.clip = AnimationClip::Procedural(
      "Sweep", 1.0f,
      [](float t) {
        Pose p;
        p.position.z = t;
        return p;
      },
      WrapMode::Loop);
  sweep.Play();
  Frames(5, 0.25);  // 1.25 s: a quarter into the second sweep
  EXPECT_NEAR(broom.transform().localPosition.z, 0.25f, 1e-5f);
  EXPECT_EQ(broom.transform().localPosition.x, 1.0f);
  EXPECT_TRUE(sweep.isPlaying());
}

TEST(AnimationClip, WrapModesMapPlayTimeOntoTheClip) {
  struct Case {
    WrapMode wrap;
    float seconds;
    float expected;
  };
  // With a 2 s clip, Once clamps: -1 s gives 0 and 5 s gives 1. Loop takes the remainder, so 3 s
  // is 1 s into the second pass, or 0.5. PingPong runs the second pass backwards, so 3.5 s is half
  // a second from the start again, or 0.25.
  const Case cases[] = {
      {WrapMode::Once, -1.0f, 0.0f},    {WrapMode::Once, 1.0f, 0.5f},
      {WrapMode::Once, 5.0f, 1.0f},     {WrapMode::Loop, 3.0f, 0.5f},
      {WrapMode::Loop, 4.0f, 0.0f},     {WrapMode::PingPong, 1.0f, 0.5f},
      {WrapMode::PingPong, 3.0f, 0.5f}, {WrapMode::PingPong, 3.5f, 0.25f},
      {WrapMode::PingPong, 4.0f, 0.0f},
  };
  for (const Case& c : cases) {
    AnimationClip clip;
    clip.length = 2.0f;
    clip.wrap = c.wrap;
    EXPECT_FLOAT_EQ(clip.NormalizedAt(c.seconds), c.expected)
        << static_cast<int>(c.wrap) << " at " << c.seconds;
  }
}

TEST(KeyframeTrack, HoldsOutsideItsKeysAndInterpolatesBetween) {
  KeyframeTrack track(
      {{3.0f, {{3, 0, 0}, {0, 0, 0}, {2, 2, 2}}}, {1.0f, {{1, 0, 0}, {0, 270, 0}, {1, 1, 1}}}});
  EXPECT_EQ(track.length(), 3.0f);
  EXPECT_EQ(track.Sample(0.0f).position, glm::vec3(1, 0, 0));
  EXPECT_EQ(track.Sample(9.0f).scale, glm::vec3(2.0f));
  const Pose mid = track.Sample(2.0f);
  EXPECT_EQ(mid.position, glm::vec3(2, 0, 0));
  // Halfway from 270 to 0 is 135 as plain numbers; the shorter turn would pass through 315
  // instead.
  EXPECT_EQ(mid.euler, glm::vec3(0, 135, 0)) << "angles run component by component";
  EXPECT_EQ(mid.scale, glm::vec3(1.5f));
}
