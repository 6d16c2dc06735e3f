#include <gtest/gtest.h>

#include "GamePlayRun.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace {

void StartWithOk(GamePlayRun& run) {
  engine::GameObject& ok = run.Find("ObjectivePanel/OkButton");
  ASSERT_TRUE(run.Until([&] { return ok.activeInHierarchy(); }, 8.0));
  run.Click("ObjectivePanel/OkButton");
  run.Frames(2);
}

// Level 0: the marker stands in the yard; stepping onto it hides it and wins 3 s later.
TEST(GamePlayMarker, LevelZeroIsWonThreeSecondsAfterThePlayerReachesTheMarker) {
  GamePlayRun run(0);
  StartWithOk(run);
  engine::GameObject& marker = run.Find("Marker");
  ASSERT_TRUE(marker.activeInHierarchy());
  EXPECT_EQ(marker.transform().position(), run.Find("MarkerPos0").transform().position());
  run.Find("Player").transform().setPosition(marker.transform().position());
  ASSERT_TRUE(run.Until([&] { return !marker.activeInHierarchy(); }, 0.2));
  run.Seconds(2.8);
  EXPECT_FALSE(run.Visible("WinPanel"));
  ASSERT_TRUE(run.Until([&] { return run.Visible("WinPanel"); }, 0.4));
}

// Level 2: the marker in the children's room shows the wake-up button; pressing it gets both
// children out of bed and wins 3 s later.
TEST(GamePlayMarker, LevelTwoWakesTheChildrenFromTheMarkerAndIsWon) {
  GamePlayRun run(2);
  StartWithOk(run);
  engine::GameObject& marker = run.Find("Marker");
  engine::GameObject& son = run.Find("Son/Figure");
  engine::GameObject& daughter = run.Find("Daughter/Figure");
  const glm::vec3 sonInBed = son.transform().position();
  const glm::vec3 daughterInBed = daughter.transform().position();

  run.Find("Player").transform().setPosition(marker.transform().position());
  ASSERT_TRUE(run.Until([&] { return run.Visible("WakeUpKidsBtn"); }, 0.2));
  EXPECT_TRUE(marker.activeInHierarchy());
  run.Click("PlayerPanel/WakeUpKidsBtn");
  run.Seconds(2.9);
  EXPECT_FALSE(run.Visible("WinPanel"));
  EXPECT_GT(glm::distance(son.transform().position(), sonInBed), 0.8f);
  EXPECT_GT(glm::distance(daughter.transform().position(), daughterInBed), 0.8f);
  ASSERT_TRUE(run.Until([&] { return run.Visible("WinPanel"); }, 0.3));
  EXPECT_EQ(run.Find("Son").GetComponent<engine::Animator>()->currentState(), "Awake");
}

}  // namespace
