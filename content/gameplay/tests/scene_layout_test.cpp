/*
 * Checks the scene as it stands right after loading, before any frame is run by the tests. The
 * panels must be closed, their parts must sit at fixed indices with the right starting switch and
 * scale, and the player's interface and the level's objects must be hidden. Each test builds its
 * own run of level 0, so no state passes between them. Objects are looked up by name or path even
 * while inactive, which is what lets hidden ones be inspected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GamePlayRun.h"
#include "engine/ui/Button.h"
#include "game/level/UIManager.h"

namespace {

// Every panel is closed when the scene starts: inactive, its first child the body at scale 0.
TEST(GamePlayLayout, EveryPanelStartsClosedWithItsBodyFirstAtScaleZero) {
  GamePlayRun run(0);
  for (const char* name : {"ObjectivePanel", "PausePanel", "WinPanel", "FailedPanel",
                           "ContinuePanel", "HintPanel", "RateUsPanel"}) {
    SCOPED_TRACE(name);
    engine::GameObject& panel = run.Find(name);
    EXPECT_FALSE(panel.activeSelf());
    // child(0) is dereferenced next, so a panel without children has to end the test here.
    ASSERT_FALSE(panel.children().empty());
    engine::GameObject& body = *panel.child(0);
    EXPECT_EQ(body.name, "Body");
    // The opening grows the body from this scale, and a body left at full size would have nothing
    // to grow from.
    EXPECT_EQ(body.transform().localScale, glm::vec3(0.0f));
  }
}

// One expected row: where a part sits under its panel's body and how it must look while the panel
// is still closed.
struct BodyChild {
  const char* panel;
  size_t index;
  const char* name;
  bool active;  // before the panel opens
  float scale;  // before the panel opens
  bool button;
};

// The panels' code reaches their parts by index; the driver and the player by name.
TEST(GamePlayLayout, PanelPartsSitAtTheIndicesThePanelsUse) {
  // The rows show two ways a part can wait. PausePanel's Frame is active at scale 0 and gets grown
  // in, while its Restart is inactive at scale 1 and only needs switching on. A part with the two
  // mixed up would stay unseen or appear too early.
  const std::vector<BodyChild> table = {
      {"ObjectivePanel", 0, "ObjectiveText", true, 1.0f, false},
      {"ObjectivePanel", 1, "OkButton", false, 1.0f, true},
      {"PausePanel", 0, "Frame", true, 0.0f, false},
      {"PausePanel", 1, "ClosePausePanel", false, 1.0f, true},
      {"PausePanel", 2, "Restart", false, 1.0f, true},
      {"PausePanel", 3, "MainMenu", false, 1.0f, true},
      {"WinPanel", 0, "nextlvl", false, 1.0f, true},
      {"WinPanel", 1, "Restart", false, 1.0f, true},
      {"WinPanel", 2, "MainMenu", false, 1.0f, true},
      {"WinPanel", 3, "Stars", true, 0.0f, false},
      {"FailedPanel", 0, "Restart", false, 1.0f, true},
      {"FailedPanel", 1, "MainMenu", false, 1.0f, true},
      {"FailedPanel", 2, "Badge", true, 0.0f, false},
      {"ContinuePanel", 0, "WatchVideo", false, 1.0f, true},
      {"ContinuePanel", 1, "CancelWatchVideo", false, 1.0f, true},
      {"HintPanel", 0, "HintImages", false, 1.0f, false},
      {"HintPanel", 1, "CoinsBtn", true, 0.0f, true},
      {"HintPanel", 2, "WatchideoBtn", true, 0.0f, true},
      {"HintPanel", 3, "BackBtn", true, 0.0f, true},
      {"RateUsPanel", 0, "stars", true, 0.0f, false},
      {"RateUsPanel", 1, "RateusNowBtn", true, 0.0f, true},
      {"RateUsPanel", 2, "MaybLAterBtn", true, 0.0f, true},
      {"RateUsPanel", 3, "BackBtn", false, 1.0f, true},
  };
  GamePlayRun run(0);
  for (const BodyChild& row : table) {
    SCOPED_TRACE(std::string(row.panel) + " child " + std::to_string(row.index));
    // The first child(0) is the panel's body, and the row's index counts from there. A missing
    // part comes back as null and is caught by the next line.
    engine::GameObject* child = run.Find(row.panel).child(0)->child(row.index);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->name, row.name);
    EXPECT_EQ(child->activeSelf(), row.active);
    // Only x is compared, as the parts are scaled evenly on all three axes.
    EXPECT_FLOAT_EQ(child->transform().localScale.x, row.scale);
    // Compared both ways, so a decoration that has gained a Button fails just as a button without
    // one does.
    EXPECT_EQ(child->GetComponent<engine::Button>() != nullptr, row.button);
  }
}

// The driver's paths reach the player's interface; what the level start shows starts hidden.
TEST(GamePlayLayout, PlayerInterfaceHoldsTheNamedControlsHiddenUntilTheLevelStarts) {
  GamePlayRun run(0);
  EXPECT_FALSE(run.Find("PlayerCanvas").activeSelf());
  // A path that cannot be found shows up as an exception. Catching it for each path lets the loop
  // go on and name every missing control in one run.
  for (const char* path :
       {"PlayerPanel/MissionObjective", "PlayerPanel/TimerText", "PlayerPanel/OpenPausePanel",
        "PlayerPanel/CrossHair", "PlayerPanel/MainHintBtn/OnHintButton",
        "PlayerPanel/MainHintBtn/OffHintButton", "PlayerPanel/WakeUpKidsBtn",
        "PlayerPanel/MoveStick"})
    EXPECT_NO_THROW(run.Find(path)) << path;
  // These read each object's own switch, so an inactive parent does not hide one that was left on.
  EXPECT_FALSE(run.Find("MainHintBtn").activeSelf());
  EXPECT_FALSE(run.Find("WakeUpKidsBtn").activeSelf());
  EXPECT_FALSE(run.Find("Player").activeSelf());
  EXPECT_FALSE(run.Find("Timer").activeSelf());
  EXPECT_FALSE(run.Find("Marker").activeSelf());
  EXPECT_EQ(run.Find("Player").tag, "Player");
}

}  // namespace
