#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/LevelSetting.h"
#include "game/core/SceneNames.h"
#include "game/level/GamePlayHandler.h"
#include "game/level/LevelContext.h"
#include "game/level/UIManager.h"

// The buttons that leave the level.

namespace game {

// Normal speed and no player, so that the next scene starts as new.
void UIManager::PrepareToLeave() {
  PlayEffect(&AudioClipsSource::GenericButtonClip);
  engine::Time::setTimeScale(1.0f);
  if (GamePlayHandler* director = GamePlayHandler::instance.get())
    if (director->Player) engine::Destroy(*director->Player);
}

void UIManager::ChangeSceneTo(const char* scene) {
  if (GameManager* manager = GameManager::Instance.get()) manager->ChangeScene(scene);
}

void UIManager::Restart() {
  PrepareToLeave();
  ChangeSceneTo(scenes::kGamePlay);
}

void UIManager::MainMenu() {
  PrepareToLeave();
  ChangeSceneTo(scenes::kMainMenu);
}

// After the last level the menu follows, and the level number stays at the last level.
void UIManager::nextlvl() {
  PrepareToLeave();
  GameManager* manager = GameManager::Instance.get();
  if (!manager) return;
  if (IsLastLevel(manager->levelSelected)) {
    ChangeSceneTo(scenes::kMainMenu);
  } else {
    ++manager->levelSelected;
    ChangeSceneTo(scenes::kGamePlay);
  }
}

}  // namespace game
