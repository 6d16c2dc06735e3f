/*
 * Drives a cutter zone over a row of weeds and checks the count, the sounds and the level
 * completion that follows the seventeenth weed. BuildRow must run first in each test, since it
 * builds the level and fills the pointers that the other helpers use. PassOver then moves the zone
 * and runs frames so that physics can report the contacts. Tests that time the completion move the
 * cutter themselves, to catch the frame on which the vehicle controls disappear.
 */
#include "game/chores/RemoveJharian.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/chores/SwitchCntrols.h"
#include "game/level/LevelRules.h"
#include "tests/game/level/LevelScene.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWeedLevel = 9;

// Level 9 with the cutter's zone on its own and a row of weeds 3 m apart; the vehicle switch
// holds the on-screen vehicle controls and the exit button, both shown as while driving.
class RemoveJharianTest : public LevelScene {
 protected:
  game::RemoveJharian* cutter = nullptr;
  engine::GameObject* vehicleUi = nullptr;
  engine::GameObject* exitBtn = nullptr;
  std::vector<engine::GameObject*> weeds;

  void BuildRow(int count) {
    Build(AtLevel(kWeedLevel).Items(0));
    engine::Scene& scene = rt.activeScene();
    engine::GameObject& zone = scene.Create("Cutter");
    // 20 m off the row, so the first frame runs without the cutter touching a weed.
    zone.transform().localPosition = {0.0f, 0.0f, -20.0f};
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    // Centred on a weed, the box reaches 1 m to each side along the row, while the next weed's
    // centre is 3 m away, so each stop clears one weed.
    box.size = {2.0f, 1.0f, 1.0f};
    cutter = &zone.AddComponent<game::RemoveJharian>();

    // The switch is never handed to the cutter here; the cutter has to find it in the scene by
    // itself.
    auto& vehicleSwitch = scene.Create("VehicleSwitch").AddComponent<game::SwitchCntrols>();
    vehicleUi = &scene.Create("VehicleUI");
    exitBtn = &scene.Create("ExitCarBtn");
    vehicleSwitch.VehicleUI = vehicleUi;
    vehicleSwitch.ExitCarBtn = exitBtn;

    for (int i = 0; i < count; ++i) {
      char name[16];
      // Names count from 1 while the vector counts from 0, so weeds[16] is "Weed17".
      std::snprintf(name, sizeof name, "Weed%02d", i + 1);
      engine::GameObject& weed = scene.Create(name);
      weed.tag = "Jharian";
      weed.transform().localPosition = {3.0f * static_cast<float>(i), 0.0f, 0.0f};
      weed.AddComponent<engine::BoxCollider>().isTrigger = true;
      weeds.push_back(&weed);
    }
    rt.RunFrame();
  }

  // Puts the cutter on the point and gives the physics steps time to see it.
  void PassOver(glm::vec3 at) {
    cutter->transform().setPosition(at);
    for (int i = 0; i < 3; ++i) rt.RunFrame();
  }
  void PassOverWeed(size_t i) { PassOver(weeds[i]->transform().position()); }
  // Counts over everything played so far, so a test that expects a second play compares with 2,
  // not 1.
  size_t Plays(const std::string& clip) const {
    const auto played = EffectsPlayed();
    return static_cast<size_t>(std::count(played.begin(), played.end(), clip));
  }
};

TEST_F(RemoveJharianTest, EachWeedPassedOverIsClearedOnce) {
  BuildRow(17);
  PassOverWeed(0);
  PassOverWeed(1);
  PassOverWeed(1);
  EXPECT_EQ(cutter->cleared(), 2) << "a cleared weed is gone";
  EXPECT_FALSE(weeds[0]->activeSelf());
  EXPECT_FALSE(weeds[1]->activeSelf());
  EXPECT_TRUE(weeds[2]->activeSelf());
  EXPECT_EQ(Plays("CutCrop"), 2u);

  engine::GameObject& rock = rt.activeScene().Create("Rock");
  rock.transform().localPosition = {0.0f, 0.0f, 10.0f};
  // The rock has a solid box and no weed tag; the cutter's own box is the trigger, so they still
  // meet.
  rock.AddComponent<engine::BoxCollider>();
  PassOver(rock.transform().position());
  EXPECT_EQ(cutter->cleared(), 2) << "only weeds count";
  EXPECT_TRUE(rock.activeSelf());
}

TEST_F(RemoveJharianTest, TheSeventeenthWeedHidesTheVehicleControlsAndWinsTwoRealSecondsLater) {
  BuildRow(17);
  for (size_t i = 0; i < 16; ++i) PassOverWeed(i);
  EXPECT_TRUE(vehicleUi->activeSelf());

  // Moved without PassOver, whose fixed three frames would blur the moment from which the two
  // seconds are measured.
  cutter->transform().setPosition(weeds[16]->transform().position());
  ASSERT_TRUE(RunUntil([&] { return !vehicleUi->activeSelf(); }, 0.2));
  const double cleared = realNow();
  engine::Time::setTimeScale(game::levels::kPausedTimeScale);  // the wait is in real time
  EXPECT_EQ(cutter->cleared(), 17);
  EXPECT_TRUE(exitBtn->activeSelf()) << "the player can still get out";
  ASSERT_TRUE(RunUntil([&] { return win.root->activeSelf(); }, 3.0));
  EXPECT_NEAR(realNow() - cleared, 2.0, 1.5 * kFrame);
}

TEST_F(RemoveJharianTest, SixteenWeedsAreNotEnough) {
  BuildRow(16);
  for (size_t i = 0; i < 16; ++i) PassOverWeed(i);
  // Longer than the two-second completion wait, so a win started by the sixteenth weed would have
  // shown by now.
  RunRealSeconds(3.0);
  EXPECT_TRUE(vehicleUi->activeSelf());
  EXPECT_FALSE(win.root->activeSelf());
}

// The count stays at 17 after the win, and the cutter then completes the level on any entry, even
// of an object that is no weed.
TEST_F(RemoveJharianTest, AtSeventeenAnyLaterEntryStartsTheCompletionAgain) {
  BuildRow(17);
  for (size_t i = 0; i < 17; ++i) PassOverWeed(i);
  ASSERT_TRUE(RunUntil([&] { return win.root->activeSelf(); }, 3.0));
  ASSERT_EQ(Plays("LevelSuccessClip"), 1u);

  // Shown again by hand, so that its disappearance below can only come from a second completion.
  vehicleUi->SetActive(true);
  PassOver({0.0f, 0.0f, -20.0f});  // off the row: out of every zone
  // The last weed stood at x = 48 and is already cleared, so nothing is met here yet.
  PassOver({50.0f, 0.0f, 0.0f});
  engine::GameObject& post = rt.activeScene().Create("Post");
  post.AddComponent<engine::BoxCollider>();
  // The post is placed on the waiting cutter before any frame runs, so the entry comes from the
  // post appearing and not from the cutter moving.
  post.transform().localPosition = {50.0f, 0.0f, 0.0f};
  for (int i = 0; i < 3; ++i) rt.RunFrame();
  EXPECT_FALSE(vehicleUi->activeSelf()) << "hidden again by the new completion";
  RunRealSeconds(2.1);
  EXPECT_EQ(Plays("LevelSuccessClip"), 2u);
}

}  // namespace
