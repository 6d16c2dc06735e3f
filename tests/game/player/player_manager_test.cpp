/*
 * Plays levels through the PlayerManager and checks the item count, the buttons, the tools, the
 * sounds and the moment of winning. The usual path is BuildPlayer, Start, StandAtItem and Click,
 * in that order, because the grab button appears only after physics has seen the player inside an
 * item's zone. Delays are measured on the game clock or the real clock, and some tests change the
 * time scale to prove which of the two a wait follows.
 */
#include <gtest/gtest.h>

#include "PlayerScene.h"
#include "engine/core/Time.h"
#include "game/creatures/EnemyScript.h"
#include "game/level/LevelRules.h"

namespace {

// The unit of the timing tolerances: a delay is noticed only at the end of a frame, so it can look
// a frame or two longer than it is.
constexpr double kFrame = 1.0 / 60.0;
using Clips = std::vector<std::string>;

class PlayerManagerTest : public PlayerScene {};

TEST_F(PlayerManagerTest, CountsTheLevelsItemsOnItsFirstFrame) {
  BuildPlayer(AtLevel(6).Items(4));
  // Taken before Start, because the count is logged while the level starts.
  const size_t since = LogNow();
  Start();
  EXPECT_EQ(pm->itemToSteal, 4);
  EXPECT_FALSE(pm->grabItem);
  EXPECT_TRUE(LogHas("First4", since));
  EXPECT_EQ(game::PlayerManager::instance.get(), pm);
}

TEST_F(PlayerManagerTest, TheGrabButtonShowsInAnItemsReachAndGoesWhenThePlayerLeaves) {
  BuildPlayer(AtLevel(1).Items(2));
  Start();
  EXPECT_FALSE(Shown(grabButton));
  const size_t since = LogNow();
  StandAtItem(1);
  EXPECT_TRUE(Shown(grabButton));
  EXPECT_TRUE(pm->grabItem);
  EXPECT_EQ(pm->GrabObj.get(), items[1]);
  // The item's own GrabMe flag must follow the manager's grabItem, both on entry and on leaving.
  EXPECT_TRUE(items[1]->GetComponent<game::GrabThingsScript>()->GrabMe);
  EXPECT_TRUE(LogHas("item available", since));
  EXPECT_TRUE(LogHas("ready to Steal item", since));

  StandAway();
  EXPECT_FALSE(Shown(grabButton));
  EXPECT_FALSE(pm->grabItem);
  EXPECT_FALSE(items[1]->GetComponent<game::GrabThingsScript>()->GrabMe);
  EXPECT_EQ(pm->GrabObj.get(), items[1]) << "the last item in reach is remembered";
}

// Leaving one of two overlapping zones hides the button; the other zone's next step shows it.
TEST_F(PlayerManagerTest, LeavingOneOfTwoItemZonesHidesTheButtonUntilTheOtherReportsAgain) {
  BuildPlayer(AtLevel(1).Items(2));
  // The zones now span x = 9.25 to 10.75 and 10.45 to 11.95. The player first stands at 10.6,
  // inside both, and then moves to 11.9, which only the second one covers.
  items[1]->transform().setPosition(items[0]->transform().position() + glm::vec3(1.2f, 0, 0));
  Start();
  StandAt(items[0]->transform().position() + glm::vec3(0.6f, 0, 0));
  ASSERT_TRUE(Shown(grabButton));
  // Out of the first zone only.
  player->transform().setPosition(items[1]->transform().position() + glm::vec3(0.7f, 0, 0));
  // A frame holds at most one physics step; the step that sees the exit ends with the button off.
  bool hiddenOnce = false;
  // Stops at the first frame with the button off. A later step shows it again, so a single look
  // after a fixed number of frames could miss the gap.
  for (int i = 0; i < 3 && !hiddenOnce; ++i) {
    rt.RunFrame();
    hiddenOnce = !Shown(grabButton);
  }
  EXPECT_TRUE(hiddenOnce);
  RunRealSeconds(3 * kFrame);
  EXPECT_TRUE(Shown(grabButton));
  EXPECT_EQ(pm->GrabObj.get(), items[1]);
}

TEST_F(PlayerManagerTest, ALevelWithoutItemsIgnoresTheGrabButtonEvenItsSound) {
  BuildPlayer(AtLevel(4).Items(0));
  Start();
  // Set by hand, since no item exists to set it. The flag still being true afterwards shows that
  // the call returned before it did any of its work.
  pm->grabItem = true;
  pm->GrabItem();
  EXPECT_TRUE(pm->grabItem);
  EXPECT_EQ(pm->itemToSteal, 0);
  EXPECT_EQ(ToolSounds(), Clips{});
}

TEST_F(PlayerManagerTest, AGrabTakesTheItemLogsTheCountAndPlaysTheGrabSound) {
  BuildPlayer(AtLevel(3).Items(2));
  Start();
  StandAtItem(0);
  const size_t since = LogNow();
  Click(*grabButton);
  EXPECT_FALSE(items[0]->activeSelf());
  EXPECT_FALSE(Shown(grabButton));
  EXPECT_FALSE(pm->grabItem);
  EXPECT_EQ(pm->itemToSteal, 1);
  const auto lines = engine::Log::Lines(since).lines;
  // The three lines must stand next to each other in this order: the count before the grab is 2,
  // and the count after it is 1.
  const std::vector<std::string> expected = {"item Grabbed", "2", "After1"};
  EXPECT_NE(std::search(lines.begin(), lines.end(), expected.begin(), expected.end()), lines.end());
  EXPECT_EQ(ToolSounds(), Clips{"Grab"});
  EXPECT_TRUE(pm->ShowelFPS->activeSelf());
}

// A press with nothing in reach changes no count but still sounds.
TEST_F(PlayerManagerTest, APressOutOfReachOnlySounds) {
  BuildPlayer(AtLevel(3).Items(2));
  Start();
  // Called directly, because the button stays hidden while nothing is in reach.
  pm->GrabItem();
  EXPECT_EQ(pm->itemToSteal, 2);
  EXPECT_TRUE(items[0]->activeSelf());
  EXPECT_FALSE(pm->ShowelFPS->activeSelf());
  EXPECT_EQ(ToolSounds(), Clips{"Grab"});
}

struct Equipment {
  int level;
  const char* tool;       // the tool model shown, or "" for none
  const char* objective;  // the objective line after the grab, or "" when it stays
  // Separate from the tool: on level 7 it becomes true although no tool model is shown.
  bool bucketPicked;
  const char* button;  // the button shown, or ""
};

// Joins the scene fixture to the table of rows, so each row gets a newly built level.
class WhatAGrabEquips : public PlayerScene, public ::testing::WithParamInterface<Equipment> {};

TEST_P(WhatAGrabEquips, EachLevelsItemGivesItsTool) {
  const Equipment e = GetParam();
  // Two items, so that one grab leaves one behind and the win for taking the last item cannot
  // disturb the result.
  BuildPlayer(AtLevel(e.level).Items(2));
  Start();
  // Read after Start, so that it holds the level's own opening text for the rows that expect no
  // change.
  const std::string before = ui->MissionObjective->text;
  StandAtItem(0);
  Click(*grabButton);
  for (const char* tool :
       {"BroomFPS", "ShowelFPS", "SpannerFPS", "CropsCutterFPS", "BucketFPS", "StickFPS"}) {
    for (const auto& child : director->PlayerCamera->children())
      if (child->name == tool) {
        // An empty e.tool equals no name, so on levels 7, 9 and 10 each of the six tools must stay
        // hidden.
        EXPECT_EQ(child->activeSelf(), std::string(tool) == e.tool) << tool;
      }
  }
  // The first character of an empty string is its terminator, which reads as false and selects the
  // earlier text.
  EXPECT_EQ(ui->MissionObjective->text, *e.objective ? std::string(e.objective) : before);
  EXPECT_EQ(pm->BucketPicked, e.bucketPicked);
  EXPECT_EQ(pm->spannerPicked(), e.level == 5);
  for (engine::Button* b : {spannerButton, whistleButton, throwButton})
    EXPECT_EQ(Shown(b), b->gameObject().name == e.button) << b->gameObject().name;
}

// The level number becomes the test's name, and GoogleTest needs names to be unique, so a level
// can have only one row here.
INSTANTIATE_TEST_SUITE_P(
    Levels, WhatAGrabEquips,
    ::testing::Values(
        Equipment{1, "BroomFPS", "", false, ""}, Equipment{3, "ShowelFPS", "", false, ""},
        Equipment{5, "SpannerFPS", "Now Fix the broken Pipe to Turn On Water SPrinkler For crops.",
                  false, ""},
        Equipment{6, "BucketFPS", "Now Collect Eggs and add in basket.", true, ""},
        Equipment{7, "", "Now Goto Cow and collect milk.", true, ""},
        Equipment{8, "CropsCutterFPS", "Goto the crops and cut all the crops.", false, ""},
        Equipment{10, "", "Now Blow Whistle to make it come back", false, "WhistleBtn"},
        Equipment{11, "StickFPS", "", false, "ThrowStickBtn"}, Equipment{9, "", "", false, ""}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// The basket shows no egg, then one, two, three; the fourth grab wins 1.5 s of real time later.
TEST_F(PlayerManagerTest, OnTheEggLevelTheBasketFillsAndTheLastGrabWinsOneAndAHalfSecondsLater) {
  BuildPlayer(AtLevel(6).Items(4));
  Start();
  engine::GameObject& basket = *pm->BucketFPS;
  auto eggsShown = [&] {
    int n = 0;
    for (size_t i = 0; i < 3; ++i) n += basket.child(i)->activeSelf() ? 1 : 0;
    return n;
  };
  for (size_t i = 0; i < 4; ++i) {
    StandAtItem(i);
    Click(*grabButton);
    // The first grab brings the basket itself, so the eggs lag one behind: i = 0 shows none and i
    // = 3 shows all three.
    EXPECT_EQ(eggsShown(), static_cast<int>(i)) << "after grab " << i + 1;
    if (i > 0) {
      // The count alone would not tell which egg appeared. The second grab must show child 0, the
      // third child 1 and the fourth child 2.
      EXPECT_TRUE(basket.child(i - 1)->activeSelf());
    }
  }
  EXPECT_EQ(pm->bucketCheck(), 4);
  EXPECT_EQ(pm->itemToSteal, 0);
  const double taken = realNow();
  // Changed only after the last grab. If the win still comes 1.5 s later by realNow, its wait does
  // not follow the scaled game clock.
  engine::Time::setTimeScale(game::levels::kPausedTimeScale);
  ASSERT_TRUE(RunUntil([&] { return win.root->activeSelf(); }, 3.0));
  EXPECT_NEAR(realNow() - taken, 1.5, 2 * kFrame);
}

TEST_F(PlayerManagerTest, OnTheBroomLevelTheLastItemWinsAndLevelsWithoutThatRuleDoNot) {
  // With a single item, the first grab is also the last.
  BuildPlayer(AtLevel(1).Items(1));
  Start();
  StandAtItem(0);
  Click(*grabButton);
  EXPECT_TRUE(pm->BroomFPS->activeSelf());
  const double taken = realNow();
  ASSERT_TRUE(RunUntil([&] { return win.root->activeSelf(); }, 3.0));
  EXPECT_NEAR(realNow() - taken, 1.5, 2 * kFrame);
}

TEST_F(PlayerManagerTest, TakingTheLastItemOfAnEquippingLevelDoesNotWin) {
  BuildPlayer(AtLevel(8).Items(1));
  Start();
  StandAtItem(0);
  Click(*grabButton);
  // Twice the 1.5 s after which the winning levels show their panel, so a win that was merely
  // delayed would be seen.
  RunRealSeconds(3.0);
  EXPECT_FALSE(win.root->activeSelf());
}

TEST_F(PlayerManagerTest, TheSpannerButtonShowsInThePipeZoneOnlyOnceTheSpannerIsTaken) {
  BuildPlayer(AtLevel(5).Items(1));
  Start();
  // The pipe is visited before and after the grab: the zone alone must not show the button, nor
  // the spanner alone, only both together.
  StandAt(pipeZone->transform().position());
  EXPECT_FALSE(Shown(spannerButton)) << "no spanner yet";
  StandAtItem(0);
  Click(*grabButton);
  EXPECT_FALSE(Shown(spannerButton)) << "not by the pipe";
  StandAt(pipeZone->transform().position());
  EXPECT_TRUE(Shown(spannerButton));
  StandAway();
  EXPECT_FALSE(Shown(spannerButton));
}

// From the press: 1 s and 2 s of game time, then 2 s of real time to the win panel.
TEST_F(PlayerManagerTest, TheRepairTurnsTheNutThenThePipeThenShowsTheWaterAndWins) {
  BuildPlayer(AtLevel(5).Items(1));
  Start();
  StandAtItem(0);
  Click(*grabButton);
  StandAt(pipeZone->transform().position());
  // Taken before the click, as both later stages are measured from the press.
  const double pressedGame = gameNow();
  Click(*spannerButton);
  EXPECT_FALSE(Shown(spannerButton));
  EXPECT_FALSE(pm->SpannerFPS->activeSelf());
  EXPECT_TRUE(pm->AnimatedSpanner->activeSelf());
  EXPECT_TRUE(pm->AnimatedSpanner->GetComponent<engine::Animation>()->isPlaying());
  auto* pipeClip = pipeZone->GetComponent<engine::Animation>();

  // GiveClip left this component disabled, so its being enabled marks the end of the spanner's 1 s
  // turn.
  ASSERT_TRUE(RunUntil([&] { return pipeClip->enabled(); }, 2.0));
  EXPECT_NEAR(gameNow() - pressedGame, 1.0, 1.5 * kFrame);
  EXPECT_TRUE(pipeClip->isPlaying());
  EXPECT_FALSE(sprinklers[0]->activeSelf());

  // Waits for the second sprinkler, so both have been reached. The 3 s are 1 s for the spanner
  // plus 2 s for the pipe, and the tolerance grows by a frame because two waits now add their
  // rounding.
  ASSERT_TRUE(RunUntil([&] { return sprinklers[1]->activeSelf(); }, 3.0));
  EXPECT_NEAR(gameNow() - pressedGame, 3.0, 2.5 * kFrame);
  EXPECT_TRUE(sprays[0]->activeSelf());
  EXPECT_TRUE(sprays[1]->activeSelf());
  EXPECT_TRUE(endCam->activeSelf());
  // The view passes to the end camera, so the player's camera and canvas must both be off.
  EXPECT_FALSE(director->PlayerCamera->activeSelf());
  EXPECT_FALSE(director->PlayerCanvas->activeSelf());
  const double waterReal = realNow();
  // The repair's earlier stages ran on game time. The scale changes only now, to show that the
  // last 2 s are real time.
  engine::Time::setTimeScale(game::levels::kPausedTimeScale);
  ASSERT_TRUE(RunUntil([&] { return win.root->activeSelf(); }, 3.0));
  EXPECT_NEAR(realNow() - waterReal, 2.0, 2 * kFrame);
}

TEST_F(PlayerManagerTest, TheThrownStickFliesAwayFromItsForwardAndDrops) {
  BuildPlayer(AtLevel(11).Items(1));
  Start();
  StandAtItem(0);
  Click(*grabButton);
  ASSERT_TRUE(Shown(throwButton));
  engine::GameObject& stick = *pm->StickFPS;
  // Freed from the camera, the stick moves only by its own body, and from 50 m up it has room to
  // fall.
  stick.SetParent(nullptr);
  stick.transform().setPosition({0.0f, 50.0f, 0.0f});
  stick.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // forward is +x
  Click(*throwButton);
  EXPECT_FALSE(Shown(throwButton));
  auto* body = stick.GetComponent<engine::Rigidbody>();
  EXPECT_FALSE(body->isKinematic);
  EXPECT_TRUE(body->useGravity);
  EXPECT_EQ(ToolSounds(), (Clips{"Grab", "TroughtStick"}));
  RunRealSeconds(0.25);
  // At 10 m/s the stick covers about 2.5 m in 0.25 s; the limit of 1.5 m leaves room for the steps
  // lost at the start.
  const glm::vec3 at = stick.transform().position();
  // 500 N for one 0.02 s step on 1 kg: 10 m/s along -x.
  EXPECT_LT(at.x, -1.5f);
  EXPECT_LT(at.y, 50.0f);
  // A speed still near 10 shows that the force acted for one step only, as a second step would
  // have made it 20.
  EXPECT_NEAR(body->velocity().x, -10.0f, 0.5f);
}

TEST_F(PlayerManagerTest, TheWhistleHidesItsButtonSoundsAndSendsTheCowHome) {
  BuildPlayer(AtLevel(10).Items(1));
  engine::GameObject& cow = rt.activeScene().Create("Cow");
  auto& herd = cow.AddComponent<game::EnemyScript>();
  herd.EnemyAlive = false;  // she stands still; only her state matters here
  // Set after BuildPlayer, which creates pm, and before Start, so the cow is in place on the
  // manager's first frame.
  pm->AiCow = &cow;
  Start();
  StandAtItem(0);
  Click(*grabButton);
  ASSERT_TRUE(Shown(whistleButton));
  Click(*whistleButton);
  EXPECT_FALSE(Shown(whistleButton));
  EXPECT_EQ(ToolSounds(), (Clips{"Grab", "WhistleBlow"}));
  EXPECT_EQ(herd.currentState, game::EnemyStates::PatrolToHme);
}

}  // namespace
