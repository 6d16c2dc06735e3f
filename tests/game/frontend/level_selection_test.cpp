/*
 * Checks the level selection screen through the real scene: which buttons are open for a given
 * progress, and what a choice or the back button sets off. Sounds and the stored level are checked
 * straight after the call, the new scene only after one more frame.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "game/frontend/LevelSelection.h"
#include "tests/game/frontend/FrontEndRun.h"

namespace {

using game::LevelSelection;

class LevelSelectionTest : public FrontEndRun {
 protected:
  LevelSelection& Open(int completed) {
    // The progress must be in the record before the load, because the screen is judged after its
    // first frame.
    record().LevelCompleted = completed;
    rt.LoadSceneNow("LevelSelection");
    rt.RunFrame();
    return *rt.FindObjectOfType<LevelSelection>();
  }
};

TEST_F(LevelSelectionTest, OpensExactlyTheLevelsUpToTheProgress) {
  // Progress 0 opens button 0 alone and 5 opens buttons 0 to 5; 12 and 40 lie past the last index,
  // 11, and open all twelve.
  for (int completed : {0, 5, 12, 40}) {
    SCOPED_TRACE(completed);
    LevelSelection& selection = Open(completed);
    ASSERT_EQ(selection.LevelBtns.size(), 12u);
    for (size_t i = 0; i < selection.LevelBtns.size(); ++i) {
      const bool open = static_cast<int>(i) <= completed;
      EXPECT_EQ(selection.LevelBtns[i]->interactable, open) << i;
      EXPECT_EQ(selection.Lock[i]->activeSelf(), !open) << i;
    }
  }
}

TEST_F(LevelSelectionTest, ChoosingALevelClicksStoresItAndGoesToTheLoadingScreen) {
  LevelSelection& selection = Open(5);
  const size_t mark = SoundMark();
  selection.LevelSelect(3);
  EXPECT_EQ(manager().levelSelected, 3);
  EXPECT_EQ(EffectsSince(mark), (std::vector<std::string>{"GenericButtonClip"}));
  rt.RunFrame();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Loading");
}

TEST_F(LevelSelectionTest, BackClicksAndReturnsToTheMenu) {
  LevelSelection& selection = Open(0);
  const size_t mark = SoundMark();
  selection.MainMenuBackBtn();
  EXPECT_EQ(EffectsSince(mark), (std::vector<std::string>{"GenericButtonClip"}));
  rt.RunFrame();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "MainMenu");
}

}  // namespace
