#include <gtest/gtest.h>

#include "GamePlayRun.h"
#include "content/gameplay/Levels.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"

namespace {

class OpeningShot : public ::testing::TestWithParam<int> {};

// The level's own cut-scene camera is the one that renders during the opening, it moves, and its
// shot lasts as long as the director waits; at the level start the player's camera takes over.
TEST_P(OpeningShot, TheLevelsCameraRendersAndMovesUntilThePlayersCameraTakesOver) {
  const int level = GetParam();
  GamePlayRun run(level);
  run.Frames(2);
  engine::GameObject& cam = run.Find("CutCam" + std::to_string(level));
  ASSERT_TRUE(cam.activeInHierarchy());
  for (int other = 0; other < 12; ++other) {
    if (other == level) continue;
    EXPECT_FALSE(run.Visible("CutCam" + std::to_string(other)));
  }
  EXPECT_EQ(engine::Camera::current(), cam.GetComponent<engine::Camera>());
  auto* shot = cam.GetComponent<engine::Animation>();
  ASSERT_NE(shot, nullptr);
  EXPECT_FLOAT_EQ(shot->length(),
                  content::gameplay::LevelPlans()[static_cast<size_t>(level)].openingShotSeconds);

  const glm::vec3 start = cam.transform().position();
  run.Seconds(1.0);
  EXPECT_GT(glm::distance(cam.transform().position(), start), 0.2f);

  const double shotSeconds =
      content::gameplay::LevelPlans()[static_cast<size_t>(level)].openingShotSeconds;
  ASSERT_TRUE(run.Until([&] { return run.Visible("Player"); }, shotSeconds + 0.5));
  EXPECT_FALSE(cam.activeInHierarchy());
  engine::Camera* playerCamera = run.Find("Player/PlayerCamera").GetComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::current(), playerCamera);
  EXPECT_EQ(engine::Camera::main(), playerCamera);
}

INSTANTIATE_TEST_SUITE_P(GamePlay, OpeningShot, ::testing::Values(0, 2, 3, 10, 11));

// The mother wakes up in the opening shot and gets out of bed; the children sleep on.
TEST(GamePlayFamily, TheMotherGetsUpDuringTheOpeningWhileTheChildrenSleepOn) {
  GamePlayRun run(2);
  engine::GameObject& mamaFigure = run.Find("Mama/Figure");
  engine::GameObject& sonFigure = run.Find("Son/Figure");
  const glm::vec3 mamaInBed = mamaFigure.transform().position();
  const glm::vec3 sonInBed = sonFigure.transform().position();
  run.Seconds(7.2);  // level 2's shot lasts 7.5 s
  EXPECT_EQ(run.Find("Mama").GetComponent<engine::Animator>()->currentState(), "Awake");
  EXPECT_GT(glm::distance(mamaFigure.transform().position(), mamaInBed), 0.8f);
  EXPECT_LT(glm::distance(sonFigure.transform().position(), sonInBed), 0.05f);
  EXPECT_EQ(run.Find("Son").GetComponent<engine::Animator>()->currentState(), "Sleeping");
  EXPECT_EQ(run.Find("Daughter").GetComponent<engine::Animator>()->currentState(), "Sleeping");
}

}  // namespace
