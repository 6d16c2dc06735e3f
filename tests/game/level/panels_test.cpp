/*
 * Covers the win, pause, fail and rate-us panels: when they stop the game, what they write to the
 * saved record, and which scene their buttons lead to. The game is paused only after a panel has
 * opened, but a button that leaves or resumes restores normal speed within the click itself.
 * Timing checks therefore come in pairs, one just before the expected moment and one just after.
 * Progress is checked both in the live record and in the stored copy, so a change that was never
 * saved is caught.
 */
#include "LevelScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/Settings.h"
#include "game/level/LevelRules.h"
#include "game/online/SaveForm.h"

namespace {

constexpr float kPaused = game::levels::kPausedTimeScale;

class PanelsTest : public LevelScene {
 protected:
  // The record as the last save left it in the settings store, or nullptr.
  std::unique_ptr<game::GameData> Saved() const {
    if (!engine::PlayerPrefs::HasKey("GameData")) return nullptr;
    return game::ReadSaveForm(engine::PlayerPrefs::GetString("GameData"));
  }
  float Scale() const { return engine::Time::timeScale(); }
};

struct Win {
  int level;
  int completedBefore;
  int completedAfter;
};

class WinProgressTest : public PanelsTest, public ::testing::WithParamInterface<Win> {};

TEST_P(WinProgressTest, RaisesTheProgressOnlyForTheHighestUnlockedLevelAndSaves) {
  const Win w = GetParam();
  Build(AtLevel(w.level));
  // Set after Build, which knows nothing of the row's earlier progress, and before the win that
  // reads it.
  record->LevelCompleted = w.completedBefore;
  StartLevelByOk();
  ui->OpenWinPanel();
  EXPECT_EQ(record->LevelCompleted, w.completedAfter);
  EXPECT_FALSE(record->FirstTime);
  const std::unique_ptr<game::GameData> saved = Saved();
  ASSERT_NE(saved, nullptr) << "the win saves the record";
  EXPECT_EQ(saved->LevelCompleted, w.completedAfter);
  EXPECT_FALSE(saved->FirstTime);
}

// Progress rises by one when the level won is at or above it: level 3 at 3 gives 4, and level 6 at
// 3 also gives 4, not 7. Winning a level below it, such as 2 at 3, changes nothing.
INSTANTIATE_TEST_SUITE_P(Wins, WinProgressTest,
                         ::testing::Values(Win{3, 3, 4}, Win{2, 3, 3}, Win{0, 5, 5}, Win{6, 3, 4},
                                           Win{11, 11, 12}));

TEST_F(PanelsTest, TheWinPanelStopsTheGameOnlyWhenItHasFinishedOpening) {
  Build(AtLevel(6));
  StartLevelByOk();
  ui->OpenWinPanel();
  EXPECT_TRUE(win.root->activeSelf());
  EXPECT_EQ(EffectsPlayed().back(), "LevelSuccessClip");
  // Still running after 1.1 s and paused by 1.3 s, which places the stop at the end of the
  // opening.
  RunRealSeconds(1.1);
  EXPECT_EQ(Scale(), 1.0f) << "still opening";
  EXPECT_FALSE(win.child(0).activeSelf());
  RunRealSeconds(0.2);
  EXPECT_EQ(Scale(), kPaused);
  // This child comes to rest at 0.65 and not at full size, so a wait for scale 1 on it would not
  // end.
  EXPECT_EQ(win.child(3).transform().localScale.x, 0.65f);
  for (size_t i : {0u, 1u, 2u}) EXPECT_TRUE(win.child(i).activeSelf()) << i;
  EXPECT_EQ(playerPanel.root->transform().localScale.x, 0.0f);
  EXPECT_FALSE(rateUsPanel.root->activeSelf()) << "level 6 asks for no rating";
}

TEST_F(PanelsTest, PauseStopsTheGameWhenOpenAndResumeRestoresSpeedAtOnce) {
  Build(AtLevel(9));
  StartLevelByOk();
  Click(*playerPanel.root->FindChild("OpenPausePanel")->GetComponent<engine::Button>());
  EXPECT_EQ(EffectsPlayed().back(), "GenericButtonClip");
  RunRealSeconds(0.6);
  EXPECT_EQ(Scale(), 1.0f);
  // 1.15 s after the click the game still runs; the pause must then come within the next 0.2 s.
  RunRealSeconds(0.55);
  EXPECT_EQ(Scale(), 1.0f) << "the inner frame is still growing";
  ASSERT_TRUE(RunUntil([&] { return Scale() == kPaused; }, 0.2));
  for (size_t i : {1u, 2u, 3u}) EXPECT_TRUE(pause.child(i).activeSelf()) << i;

  Click(pause.button(1));
  // No frame has run since the click: the speed is back and the buttons are gone, while the root
  // stays active for the closing animation.
  EXPECT_EQ(Scale(), 1.0f) << "normal speed before the panel has closed";
  for (size_t i : {1u, 2u, 3u}) EXPECT_FALSE(pause.child(i).activeSelf()) << i;
  EXPECT_TRUE(pause.root->activeSelf());
  RunRealSeconds(1.3);
  EXPECT_FALSE(pause.root->activeSelf());
  EXPECT_EQ(pause.body->transform().localScale.x, 0.0f);
  EXPECT_EQ(playerPanel.root->transform().localScale.x, 1.0f);
}

TEST_F(PanelsTest, TheFailPanelStopsTheGameClearsTheFirstRunFlagAndSavesWhenOpen) {
  Build(AtLevel(9));
  StartLevelByOk();
  ui->OpenFailedPanel();
  RunRealSeconds(0.7);
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_TRUE(record->FirstTime) << "cleared only when the panel has opened";
  // Nothing is stored until the panel is open, so the flag and the save both belong to the end of
  // the opening.
  EXPECT_EQ(Saved(), nullptr);
  RunRealSeconds(0.2);
  EXPECT_EQ(Scale(), kPaused);
  EXPECT_TRUE(failed.child(0).activeSelf());
  EXPECT_TRUE(failed.child(1).activeSelf());
  EXPECT_FALSE(record->FirstTime);
  ASSERT_NE(Saved(), nullptr);
  EXPECT_FALSE(Saved()->FirstTime);
  EXPECT_EQ(EffectsPlayed().back(), "GenericButtonClip") << "no sound for a fail";
}

struct Next {
  int level;
  int levelAfter;
  const char* scene;
};

class NextLevelTest : public PanelsTest, public ::testing::WithParamInterface<Next> {};

TEST_P(NextLevelTest, LoadsTheNextLevelOrTheMenuAfterTheLast) {
  const Next n = GetParam();
  Build(AtLevel(n.level));
  StartLevelByOk();
  ui->OpenWinPanel();
  RunUntilOpen(win);
  // The body reaches full scale before the game is paused, so the rest of the opening needs more
  // time.
  RunRealSeconds(0.7);
  ASSERT_EQ(Scale(), kPaused);
  if (rateUsPanel.root->activeSelf()) {  // the last level asks for a rating over the win panel
    Click(rateUsPanel.button(3));
    // Gives the rate-us panel time to close, so that it no longer covers the win panel's button.
    RunRealSeconds(1.1);
  }
  // The Ref turns false once its object is destroyed, where the fixture's raw pointer would simply
  // dangle.
  engine::Ref<engine::GameObject> thePlayer = player;
  Click(win.button(0));
  EXPECT_EQ(Scale(), 1.0f);
  // The click only asks for the change; the player is destroyed and the scene replaced in the next
  // frame.
  rt.RunFrame();
  EXPECT_FALSE(thePlayer) << "the player is destroyed before the change";
  EXPECT_EQ(engine::SceneManager::activeSceneName(), n.scene);
  EXPECT_EQ(game::GameManager::Instance->levelSelected, n.levelAfter);
}

// Level 11 is the last: its button leads to the menu and the selected level stays 11 instead of
// becoming 12.
INSTANTIATE_TEST_SUITE_P(Levels, NextLevelTest,
                         ::testing::Values(Next{5, 6, "GamePlay"}, Next{0, 1, "GamePlay"},
                                           Next{11, 11, "MainMenu"}));

struct Leave {
  size_t button;  // on the pause panel's body
  const char* scene;
};

class LeaveTest : public PanelsTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(LeaveTest, RestartAndMainMenuLeaveAtNormalSpeedWithoutThePlayer) {
  Build(AtLevel(9));
  StartLevelByOk();
  ui->OpenPausePanel();
  // The buttons are shown only when the panel has opened, and the pause marks that moment.
  ASSERT_TRUE(RunUntil([&] { return Scale() == kPaused; }, 2));
  engine::Ref<engine::GameObject> thePlayer = player;
  Click(pause.button(GetParam().button));
  EXPECT_EQ(Scale(), 1.0f);
  rt.RunFrame();
  EXPECT_FALSE(thePlayer);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), GetParam().scene);
  // Neither button changes the selected level, so a restart plays level 9 again.
  EXPECT_EQ(game::GameManager::Instance->levelSelected, 9);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeaveTest,
                         ::testing::Values(Leave{2, "GamePlay"}, Leave{3, "MainMenu"}));

class RateUsLevelTest : public PanelsTest, public ::testing::WithParamInterface<int> {};

TEST_P(RateUsLevelTest, OpensTheRateUsPanelOnlyAfterWinningLevelsFourEightAndEleven) {
  const int level = GetParam();
  Build(AtLevel(level));
  StartLevelByOk();
  ui->OpenWinPanel();
  const bool asks = level == 4 || level == 8 || level == 11;
  // Checked without running a frame, so the rating panel has to open in the same call as the win
  // panel.
  EXPECT_EQ(rateUsPanel.root->activeSelf(), asks);
}

INSTANTIATE_TEST_SUITE_P(Levels, RateUsLevelTest, ::testing::Range(0, 12));

}  // namespace
