#pragma once
// Starts a level as the game does, in a bare runtime: the gameplay scene is loaded with the level
// chosen, its objective panel's OK is clicked once it shows, and it settles for two seconds.
// False when the OK button never came.
#include "content/gameplay/GamePlayScene.h"
#include "content/gameplay/RunObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/Navigation.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"

namespace bench {

inline bool StartLevel(engine::Runtime& runtime, int level) {
  runtime.service<engine::Navigation>();
  content::gameplay::RegisterGamePlayScene(runtime);
  content::gameplay::MakeRunObjects(runtime);
  game::GameManager::Instance->levelSelected = level;
  runtime.LoadSceneNow(content::gameplay::kSceneName);
  engine::GameObject* ok = runtime.FindByPath("ObjectivePanel/OkButton");
  if (!ok) return false;
  for (int i = 0; i < 1200 && !ok->activeInHierarchy(); ++i) runtime.RunFrame();
  auto& ui = runtime.service<engine::UiSystem>();
  if (!ok->activeInHierarchy() || !ui.Click(*ok->GetComponent<engine::Button>())) return false;
  for (int i = 0; i < 120; ++i) runtime.RunFrame();
  return true;
}

}  // namespace bench
