/*
 * Follows a level from its staging on the first frame to the moment the player gets control. Order
 * is checked through `switches`, the log the fixture's recorders write to; comparing the whole
 * list catches an extra switch as well as a wrong order. The level can begin in two ways, when the
 * opening shot runs out or when OK is tapped, and the tests pin that it begins only once.
 * Durations are measured in game time, with one test slowing the clock to tell it from real time.
 */
#include <glm/gtc/epsilon.hpp>

#include "LevelFacts.h"
#include "LevelScene.h"
#include "engine/core/Time.h"
#include "game/level/LevelRules.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

using Switches = std::vector<std::string>;

class DirectorTest : public LevelScene {};

TEST_F(DirectorTest, StagesTheLevelInOrderOnTheFirstFrame) {
  Build(AtLevel(4).Items(2));
  rt.RunFrame();
  EXPECT_EQ(*switches, (Switches{"+CutCam4", "+Egg1", "+Egg2", "+ObjectivePanel", "+Marker"}));
  EXPECT_TRUE(manager->FromGamePlay);
  EXPECT_TRUE(director->MamaAnim->GetTrigger("WakingUp"));
  EXPECT_FALSE(player->activeSelf());
  EXPECT_FALSE(timer->gameObject().activeSelf());

  const engine::Transform& placed = director->Marker->transform();
  // Position and heading are computed through the transform, so they get a tolerance; the scale is
  // compared exactly.
  EXPECT_TRUE(glm::all(glm::epsilonEqual(placed.position(), glm::vec3(30, 0, 5), 1e-4f)));
  EXPECT_NEAR(placed.eulerAngles().y, 45.0f, 1e-3f);
  EXPECT_EQ(placed.localScale, glm::vec3(2, 3, 2));
}

// Each level's own things stand under a holder of their own; staging switches on the current
// level's holder before its items, and no other.
TEST_F(DirectorTest, StagingSwitchesOnTheLevelsOwnHolderOnlyBeforeItsItems) {
  Build(AtLevel(4).Items(1));
  std::vector<engine::GameObject*> holders;
  // Holders on both sides of level 4 make an index that is off by one show up, whichever way it
  // errs.
  for (int level = 3; level <= 5; ++level) {
    auto& holder = rt.activeScene().Create("Level" + std::to_string(level));
    // The holder is switched off before the recorder is added, so OnEnable cannot run while `log`
    // is still null.
    holder.SetActive(false);
    holder.AddComponent<SwitchRecorder>().log = switches;
    director->GameLevel[static_cast<size_t>(level)].Chores = &holder;
    holders.push_back(&holder);
  }
  // Drops whatever building the scene has logged, leaving only what staging does in the next
  // frame.
  switches->clear();
  rt.RunFrame();
  EXPECT_EQ(*switches, (Switches{"+CutCam4", "+Level4", "+Egg1", "+ObjectivePanel", "+Marker"}));
  EXPECT_FALSE(holders[0]->activeSelf());
  EXPECT_TRUE(holders[1]->activeSelf());
  EXPECT_FALSE(holders[2]->activeSelf());
}

TEST_F(DirectorTest, ALevelWithoutAMarkerPointShowsNoMarker) {
  Build(AtLevel(4).NoMarkerPoint());
  RunRealSeconds(0.5);
  EXPECT_FALSE(director->Marker->activeSelf());
}

TEST_F(DirectorTest, TheEndOfTheOpeningShotStartsTheLevelInOrder) {
  Build(AtLevel(3).Items(0));
  rt.RunFrame();
  switches->clear();
  // Moves the player away, so that the position check below passes only if starting the level puts
  // them at their starting place.
  player->transform().localPosition = {-50, 0, 0};
  ASSERT_TRUE(RunUntil([&] { return player->activeSelf(); }, 20.0));
  // The panel and the opening camera go off before the player's camera comes on, and the timer
  // comes last. +MainHintBtn is in the list because level 3 is a hint level.
  EXPECT_EQ(*switches, (Switches{"-ObjectivePanel", "-CutCam3", "+PlayerCamera", "-Mama", "+Player",
                                 "+PlayerCanvas", "+MainHintBtn", "+Timer"}));
  EXPECT_TRUE(
      glm::all(glm::epsilonEqual(player->transform().position(), glm::vec3(4, 0, -3), 1e-4f)));
  EXPECT_NEAR(player->transform().eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(MusicPlayed(), (Switches{"GamePlayClip"}));
}

// The opening shot lasts the level's length in game time; the hint button follows the level.
class OpeningShotTest : public LevelScene, public ::testing::WithParamInterface<int> {};

TEST_P(OpeningShotTest, LastsTheLevelsLengthAndShowsTheHintButtonOnHintLevels) {
  const int level = GetParam();
  Build(AtLevel(level));
  // A level number past the facts table has no shot length of its own and falls back to the
  // default.
  const double expected = level < level_facts::kLevels
                              ? static_cast<double>(level_facts::kFacts[level].openingShot)
                              : 2.0;  // the scene's StartCutCamLength
  rt.RunFrame();
  const double start = gameNow();  // the wait began in the first frame
  ASSERT_TRUE(RunUntil([&] { return player->activeSelf(); }, 20.0));
  // The wait can only end on a frame, so the measured length may miss the expected one by about a
  // frame.
  EXPECT_NEAR(gameNow() - start, expected, 1.5 * kFrame);
  const bool hinted = level == 3 || level == 5 || level == 8 || level == 10;
  EXPECT_EQ(hintButton->gameObject().activeSelf(), hinted);
}

// Range leaves out its end, so this runs levels 0 to 12.
INSTANTIATE_TEST_SUITE_P(Levels, OpeningShotTest, ::testing::Range(0, 13));

TEST_F(DirectorTest, LevelThreeWaitsFifteenSecondsOfGameTimeNotRealTime) {
  Build(AtLevel(3));
  rt.RunFrame();
  // At half speed, 15 s of game time take 30 s of real time. The final check also shows that
  // starting the level puts the scale back to 1.
  engine::Time::setTimeScale(0.5f);
  const double realStart = realNow();
  ASSERT_TRUE(RunUntil([&] { return player->activeSelf(); }, 40.0));
  EXPECT_NEAR(realNow() - realStart, 30.0, 3 * kFrame);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(DirectorTest, OkStartsTheLevelEarlyAndTheShotsEndLeavesTheRunningLevelAlone) {
  Build(AtLevel(3));
  StartLevelByOk();
  const double started = gameNow();
  // OK has to come well before the 15 s shot ends, or the test would not cover an early start.
  ASSERT_LT(started, 5.0);
  EXPECT_TRUE(player->activeSelf());
  EXPECT_TRUE(timer->gameObject().activeSelf());
  EXPECT_EQ(MusicPlayed().size(), 1u);

  // The player walks off; the shot's 15 s of game time then run out.
  player->transform().localPosition = {-50, 0, 0};
  // A scale other than 1 exposes a second start, which would reset it. From under 5 s to 17 s of
  // game time at 0.7 takes up to about 25 real seconds, within the 30 allowed.
  engine::Time::setTimeScale(0.7f);
  RunUntil([&] { return gameNow() > 17.0; }, 30.0);
  ASSERT_GT(gameNow(), 17.0);
  EXPECT_TRUE(
      glm::all(glm::epsilonEqual(player->transform().position(), glm::vec3(-50, 0, 0), 1e-4f)))
      << "the player stays where they walked";
  EXPECT_EQ(MusicPlayed().size(), 1u) << "the level music is not started again";
  EXPECT_EQ(engine::Time::timeScale(), 0.7f) << "the time scale is not reset";
  EXPECT_TRUE(player->activeSelf());
}

TEST_F(DirectorTest, TheObjectivePanelGetsTheLevelsDescription) {
  // Eight texts make level 7 pick index 7 % 8 = 7. The mission label shows the same number,
  // without adding one.
  Build(AtLevel(7).Descriptions({"zero", "one", "two", "three", "four", "five", "six", "seven"}));
  RunUntilOpen(objectivePanel);
  EXPECT_EQ(objective->message, "seven");
  EXPECT_EQ(ui->MissionObjective->text, "Mission 7");
}

}  // namespace
