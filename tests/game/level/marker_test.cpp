/*
 * Checks what happens when the player touches the level's marker: level 0 wins after a delay,
 * level 2 offers the wake button first, and level 5 ignores the touch. Contact comes from the
 * physics step, so ReachTheMarker moves the player and then runs frames before anything is
 * checked. The delays are measured in real time.
 */
#include "LevelScene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/level/LevelRules.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class MarkerTest : public LevelScene {
 protected:
  // Starts the level and walks the player onto the marker; returns once the physics step has seen
  // the contact.
  void ReachTheMarker() {
    StartLevelByOk();
    rt.RunFrame();
    player->transform().setPosition(markerPoint->transform().position());
    RunRealSeconds(3 * kFrame);
  }
};

TEST_F(MarkerTest, LevelZeroHidesTheMarkerAndWinsThreeRealSecondsLaterWhateverTheTimeScale) {
  Build(AtLevel(0));
  ReachTheMarker();
  EXPECT_FALSE(director->Marker->activeSelf()) << "the marker vanishes at the touch";
  const double touched = realNow();
  // Slowing the game right after the touch shows that the three seconds do not follow game time.
  engine::Time::setTimeScale(game::levels::kPausedTimeScale);

  ASSERT_TRUE(RunUntil([&] { return win.root->activeSelf(); }, 4.0));
  // The touch is noted up to three frames after the contact happened, hence a wider tolerance than
  // for the button press on level 2.
  EXPECT_NEAR(realNow() - touched, 3.0, 4 * kFrame);
  EXPECT_EQ(record->LevelCompleted, 1);
}

TEST_F(MarkerTest, OnlyThePlayerCounts) {
  Build(AtLevel(0));
  StartLevelByOk();
  auto& box = rt.activeScene().Create("Crate");
  box.AddComponent<engine::BoxCollider>();
  box.transform().setPosition(markerPoint->transform().position());
  // Waits past the three-second win delay, so a win set off by the crate would have shown by now.
  RunRealSeconds(4.0);
  EXPECT_TRUE(director->Marker->activeSelf());
  EXPECT_FALSE(win.root->activeSelf());
}

TEST_F(MarkerTest, LevelTwoShowsTheWakeButtonWhichWakesTheChildrenAndWins) {
  Build(AtLevel(2));
  ReachTheMarker();
  EXPECT_TRUE(wakeButton->gameObject().activeSelf());
  EXPECT_TRUE(director->Marker->activeSelf()) << "the marker stays";
  player->transform().setPosition({-40, 0, 0});
  RunRealSeconds(0.5);
  EXPECT_TRUE(wakeButton->gameObject().activeSelf()) << "walking away keeps the button";

  Click(*wakeButton);
  EXPECT_FALSE(wakeButton->gameObject().activeSelf());
  EXPECT_TRUE(son->GetTrigger("WakingUp"));
  EXPECT_TRUE(daughter->GetTrigger("WakingUp"));
  const double pressed = realNow();
  ASSERT_TRUE(RunUntil([&] { return win.root->activeSelf(); }, 4.0));
  EXPECT_NEAR(realNow() - pressed, 3.0, 2 * kFrame);
  // The marker may still be shown in the frame in which the win panel opens, so one more frame
  // runs before the check.
  rt.RunFrame();
  EXPECT_FALSE(director->Marker->activeSelf());
}

TEST_F(MarkerTest, OnOtherLevelsTouchingTheMarkerChangesNothing) {
  Build(AtLevel(5));
  ReachTheMarker();
  RunRealSeconds(3.5);
  EXPECT_TRUE(director->Marker->activeSelf());
  EXPECT_FALSE(wakeButton->gameObject().activeSelf());
  EXPECT_FALSE(win.root->activeSelf());
}

}  // namespace
