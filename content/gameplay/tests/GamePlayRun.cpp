/*
 * Runs the game in-process for tests: the constructor boots a runtime straight into the gameplay
 * scene, and the methods look up objects, step frames and press buttons. The tests wait by running
 * frames, counted at 60 to the second.
 */
#include "GamePlayRun.h"

#include "content/gameplay/GamePlayScene.h"
#include "content/gameplay/RunObjects.h"
#include "engine/nav/Navigation.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"

GamePlayRun::GamePlayRun(int level, bool collectsFrames)
    : runtime_(std::make_unique<engine::Runtime>()) {
  runtime_->service<engine::Navigation>();  // as the game's boot makes it, before any scene
  if (collectsFrames) runtime_->service<engine::RenderSystem>();
  content::gameplay::RegisterGamePlayScene(*runtime_);
  content::gameplay::MakeRunObjects(*runtime_);
  // The level has to be chosen before the scene is loaded, so that the scene starts with it.
  game::GameManager::Instance->levelSelected = level;
  runtime_->LoadSceneNow(content::gameplay::kSceneName);
}

engine::GameObject& GamePlayRun::Find(const std::string& path) {
  engine::GameObject* found = runtime_->FindByPath(path);
  if (!found) throw std::runtime_error("no object at " + path);
  return *found;
}

void GamePlayRun::Frames(int count) {
  for (int i = 0; i < count; ++i) runtime_->RunFrame();
}

void GamePlayRun::Seconds(double realSeconds) {
  // Adding 0.5 before the cast rounds to the nearest frame: 0.33 s is 19.8 frames and runs 20, not
  // 19.
  Frames(static_cast<int>(realSeconds * 60.0 + 0.5));
}

bool GamePlayRun::Until(const std::function<bool()>& condition, double realSeconds) {
  const int frames = static_cast<int>(realSeconds * 60.0 + 0.5);
  for (int i = 0; i < frames; ++i) {
    // Tested before each frame, so a condition that already holds costs no frame.
    if (condition()) return true;
    runtime_->RunFrame();
  }
  // Catches a condition that the very last frame made true.
  return condition();
}

void GamePlayRun::Click(const std::string& path) {
  auto* button = Find(path).GetComponent<engine::Button>();
  // A failed ASSERT leaves only this method; the calling test carries on with the failure
  // recorded.
  ASSERT_NE(button, nullptr) << path << " is not a button";
  engine::UiResult result = runtime_->service<engine::UiSystem>().Click(*button);
  ASSERT_TRUE(result.ok) << path << ": " << result.error;
}
