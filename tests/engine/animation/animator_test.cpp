/*
 * Checks the animator's state machine frame by frame: a trigger stays set until a transition uses
 * it, the frame that uses it enters the new state at the start of its motion, and later frames
 * move that motion on as an offset to the object's own position. All tests but the last share one
 * object with a four-state controller, already run for one frame so that it sits in its default
 * state. The last one builds its own hierarchy to show a clip turning a child found by path.
 */
#include <stdexcept>

#include "AnimationFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// Asleep, then a one-second rise of two units on the trigger "WakingUp", then idle.
std::shared_ptr<AnimatorController> MamaController() {
  auto rise = AnimationClip::Procedural("Rise", 1.0f, [](float t) {
    Pose p;
    p.position.y = 2.0f * t;
    return p;
  });
  auto controller = std::make_shared<AnimatorController>();
  // Sleeping is added first and is the state the animator starts in. AfterMotion needs no trigger:
  // WakingUp goes on to Idle by itself once the rise has run its second.
  controller->State("Sleeping")
      .State("WakingUp", rise)
      .State("Idle")
      .State("Dead")
      .Transition("Sleeping", "WakingUp", "WakingUp")
      .AfterMotion("WakingUp", "Idle")
      .FromAnyState("Dead", "Dead");
  return controller;
}

struct AnimatorFixture : AnimationFixture {
  GameObject* mama = nullptr;
  Animator* animator = nullptr;
  void SetUp() override {
    AnimationFixture::SetUp();
    mama = &GameObject::Create("Mama");
    // Away from the origin, so a motion that replaced the position instead of adding to it would
    // show.
    mama->transform().localPosition = {5, 0, 0};
    animator = &mama->AddComponent<Animator>();
    animator->controller = MamaController();
    rt.RunFrame(0.1);
  }
};

}  // namespace

TEST_F(AnimatorFixture, StartsInTheDefaultState) {
  EXPECT_EQ(animator->currentState(), "Sleeping");
}

TEST_F(AnimatorFixture, TriggerTakesItsTransitionOnceAndIsConsumed) {
  animator->SetTrigger("WakingUp");
  animator->SetTrigger("WakingUp");  // setting it twice is still one trigger
  rt.RunFrame(0.1);
  EXPECT_EQ(animator->currentState(), "WakingUp");
  EXPECT_FALSE(animator->GetTrigger("WakingUp"));

  // Ten frames of 0.1 s play the one-second rise to its end, which leads on to Idle.
  Frames(10, 0.1);
  EXPECT_EQ(animator->currentState(), "Idle");
  Frames(10, 0.1);
  EXPECT_EQ(animator->currentState(), "Idle") << "the consumed trigger fired again";
}

TEST_F(AnimatorFixture, UnusedTriggerWaitsUntilReset) {
  animator->SetTrigger("Run");  // nothing leaves Sleeping on "Run"
  Frames(5, 0.1);
  EXPECT_TRUE(animator->GetTrigger("Run"));
  EXPECT_EQ(animator->currentState(), "Sleeping");
  animator->ResetTrigger("Run");
  EXPECT_FALSE(animator->GetTrigger("Run"));
}

TEST_F(AnimatorFixture, MotionOffsetsThePoseAndLeavesWithItsState) {
  animator->SetTrigger("WakingUp");
  rt.RunFrame(0.1);  // enters at the motion's start
  EXPECT_EQ(mama->transform().localPosition, glm::vec3(5, 0, 0));
  Frames(5, 0.1);
  // Five frames bring t to 0.5, and 2 * 0.5 is one unit of rise. The entering frame doesn't count,
  // as the motion only starts there.
  EXPECT_NEAR(mama->transform().localPosition.y, 1.0f, 1e-5f);
  EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-5f);

  // Something else moves the object meanwhile: the offset rides on top of it.
  mama->transform().localPosition.x = 7;
  // Now t is 0.6 and the rise 1.2. The 1.0 of the frame before must not stay underneath, or y
  // would be 2.2.
  rt.RunFrame(0.1);
  EXPECT_EQ(mama->transform().localPosition.x, 7.0f);
  EXPECT_NEAR(mama->transform().localPosition.y, 1.2f, 1e-5f);

  // These frames pass the end of the rise: its offset is gone in Idle, while the x set from
  // outside stays.
  Frames(5, 0.1);
  ASSERT_EQ(animator->currentState(), "Idle");
  EXPECT_NEAR(mama->transform().localPosition.y, 0.0f, 1e-5f);
  EXPECT_EQ(mama->transform().localPosition.x, 7.0f);
}

TEST_F(AnimatorFixture, AnyStateTransitionLeavesFromEverywhereButItself) {
  animator->SetTrigger("WakingUp");
  rt.RunFrame(0.1);
  animator->SetTrigger("Dead");
  // The rise is still under way, and the any-state transition cuts it short.
  rt.RunFrame(0.1);
  EXPECT_EQ(animator->currentState(), "Dead");
  animator->SetTrigger("Dead");
  rt.RunFrame(0.1);
  EXPECT_TRUE(animator->GetTrigger("Dead")) << "no way from Dead to itself uses it";
}

TEST_F(AnimatorFixture, DisabledAnimatorHoldsItsTriggerAndPose) {
  animator->SetTrigger("WakingUp");
  rt.RunFrame(0.1);
  // Stops partway up, so the held pose is an offset one and differs from the rest position.
  Frames(3, 0.1);
  const glm::vec3 held = mama->transform().localPosition;
  animator->setEnabled(false);
  animator->SetTrigger("Dead");
  // Two seconds would finish the rise and reach Idle if the disabled animator still ran.
  Frames(20, 0.1);
  EXPECT_EQ(animator->currentState(), "WakingUp");
  EXPECT_EQ(mama->transform().localPosition, held);
  EXPECT_TRUE(animator->GetTrigger("Dead"));

  animator->setEnabled(true);
  rt.RunFrame(0.1);
  EXPECT_EQ(animator->currentState(), "Dead");
}

TEST_F(AnimatorFixture, StandsStillWithoutGameTime) {
  animator->SetTrigger("WakingUp");
  rt.RunFrame(0.1);
  Time::setTimeScale(0.0f);
  // Three seconds of frames would end the one-second rise, but at a time scale of zero it stays at
  // its start.
  Frames(30, 0.1);
  EXPECT_EQ(animator->currentState(), "WakingUp");
  EXPECT_EQ(animator->normalizedTime(), 0.0f);
}

TEST_F(AnimatorFixture, PlayJumpsToAStateAndRefusesAnUnknownOne) {
  animator->Play("Idle");
  // Play changes the state at once, with no frame in between.
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_THROW(animator->Play("Flying"), std::invalid_argument);
}

TEST_F(AnimationFixture, MotionTrackCanMoveAChild) {
  auto& cow = GameObject::Create("Cow");
  auto& head = GameObject::Create("Head", &GameObject::Create("Neck", &cow));
  auto nod = std::make_shared<AnimationClip>();
  nod->name = "Nod";
  nod->length = 1.0f;
  ClipTrack track;
  // The path starts below the object that carries the animator, so Cow itself isn't named in it.
  track.path = "Neck/Head";
  track.motion = [](float t) {
    Pose p;
    p.euler.x = 40.0f * t;
    return p;
  };
  nod->tracks.push_back(track);
  auto controller = std::make_shared<AnimatorController>();
  controller->State("Idle").State("Muh", nod).Transition("Idle", "Muh", "MuhCow");
  auto& animator = cow.AddComponent<Animator>();
  animator.controller = controller;
  animator.SetTrigger("MuhCow");
  // The first frame enters the default state and takes the transition; five more are half the
  // nod.
  Frames(6, 0.1);
  EXPECT_NEAR(head.transform().localEulerAngles().x, 20.0f, 1e-3f);
  // The clip has a track for the head alone, so the cow keeps the identity rotation.
  EXPECT_EQ(cow.transform().localRotation, glm::quat(1, 0, 0, 0));
}
