/*
 * Checks how game managers behave as scenes load, reload and lose their objects. The fixture
 * registers two small scenes with its own Runtime, and each test loads them and then looks at
 * GameManager::Instance, at the live managers, or at the record they point to. The slot is static
 * while the record belongs to a Runtime, so tests read the slot after loading a scene of their
 * own. Effects that wait for the end of a frame are checked after RunFrame.
 */
#include "game/core/GameManager.h"

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameDataAsset.h"

namespace {

using engine::Runtime;
using engine::Scene;
using game::GameManager;

// A "MainMenu" that holds a game manager wired to the run's record, and an empty "GamePlay".
class GameManagerTest : public testing::Test {
 protected:
  GameManagerTest() {
    rt.scenes().Register("MainMenu", [](Scene& scene) {
      auto& manager = scene.Create("GameManager").AddComponent<GameManager>();
      // The record comes from whichever Runtime is current when the scene is built, so every load
      // of this scene hands its manager the same object within one run.
      manager.GData = Runtime::current().service<game::GameDataAsset>().record();
    });
    rt.scenes().Register("GamePlay", [](Scene& scene) { scene.Create("Ground"); });
  }

  std::vector<GameManager*> Managers() { return rt.FindObjectsOfType<GameManager>(); }

  Runtime rt;
};

TEST_F(GameManagerTest, FirstManagerIsPublishedAndOutlivesSceneChanges) {
  rt.LoadSceneNow("MainMenu");
  GameManager* first = GameManager::Instance.get();
  ASSERT_NE(first, nullptr);
  // Values unlike a new manager's make the later checks prove that the same object, with its
  // state, came through the scene change.
  first->levelSelected = 7;
  first->FromGamePlay = true;

  first->ChangeScene("GamePlay");
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "MainMenu");  // at the end of the frame
  rt.RunFrame();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "GamePlay");
  EXPECT_EQ(GameManager::Instance.get(), first);
  EXPECT_EQ(first->levelSelected, 7);
  EXPECT_TRUE(first->FromGamePlay);
}

TEST_F(GameManagerTest, ReloadKeepsTheFirstPublishedAndTheSecondAlive) {
  rt.LoadSceneNow("MainMenu");
  GameManager* first = GameManager::Instance.get();
  // Leaving for GamePlay first shows that the old manager outlives its own scene, so the second
  // load of MainMenu finds one already alive.
  rt.LoadSceneNow("GamePlay");
  rt.LoadSceneNow("MainMenu");
  rt.RunFrame();

  // A later manager is neither destroyed nor published: two loads leave two managers, both moved
  // to the persistent scene, and the slot still holds the first.
  ASSERT_EQ(Managers().size(), 2u);
  EXPECT_EQ(GameManager::Instance.get(), first);
  for (GameManager* manager : Managers())
    EXPECT_EQ(&manager->gameObject().scene(), &rt.persistentScene());
}

TEST_F(GameManagerTest, AllManagersShareTheOneRecord) {
  rt.LoadSceneNow("MainMenu");
  rt.LoadSceneNow("MainMenu");
  auto managers = Managers();
  ASSERT_EQ(managers.size(), 2u);
  // Writing through one manager and reading 42 through the other shows a shared pointer target,
  // not equal copies.
  managers[0]->GData->Coins = 42;
  EXPECT_EQ(managers[1]->GData->Coins, 42);
  EXPECT_EQ(managers[0]->GData, rt.service<game::GameDataAsset>().record());
}

TEST_F(GameManagerTest, AGoneManagerLeavesTheSlotToTheNextOne) {
  rt.LoadSceneNow("MainMenu");
  engine::Destroy(GameManager::Instance->gameObject());
  // The destroyed object is gone once this frame has run, and the slot then reads empty without
  // anyone clearing it here.
  rt.RunFrame();
  EXPECT_FALSE(GameManager::Instance);

  rt.LoadSceneNow("MainMenu");
  ASSERT_TRUE(GameManager::Instance);
  EXPECT_EQ(Managers().size(), 1u);
  EXPECT_EQ(GameManager::Instance.get(), Managers().front());
}

TEST_F(GameManagerTest, EveryInterfacePassUnlocksTheCursor) {
  rt.LoadSceneNow("MainMenu");
  rt.RunFrame();
  engine::Cursor::setLockState(engine::CursorLockMode::Locked);
  // The lock is set between frames, so the None read afterwards must come from this frame. The
  // second round with Confined shows that it is neither a one-time unlock nor tied to Locked.
  rt.RunFrame();
  EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
  engine::Cursor::setLockState(engine::CursorLockMode::Confined);
  rt.RunFrame();
  EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
}

TEST_F(GameManagerTest, EachRunHasItsOwnRecord) {
  auto first = rt.service<game::GameDataAsset>().record();
  first->Coins = 1;
  // Both runs are alive together here, so the records can be told apart by address as well as by
  // their coins.
  Runtime other;
  auto second = other.service<game::GameDataAsset>().record();
  EXPECT_NE(first, second);
  EXPECT_EQ(second->Coins, game::GameData::kStartingCoins);
}

}  // namespace
