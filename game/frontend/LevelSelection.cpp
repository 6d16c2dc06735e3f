/*
 * Opens level buttons from the player's progress when the scene starts, then answers clicks by
 * asking the game manager for the next scene. Without a game manager a click only plays its sound.
 */
#include "game/frontend/LevelSelection.h"

#include <stdexcept>

#include "game/ads/MonetizationManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNames.h"
#include "game/level/LevelContext.h"

namespace game {

void LevelSelection::Start() {
  if (!GData) throw std::logic_error("LevelSelection has no player record (GData)");
  if (!GData->FirstTime)
    if (MonetizationManager* ads = AdManager())
      ads->ShowInterstitialMainMenuToLevel(GData->PlayButtonInstertial);
  // The game manager's record is the one every scene shares.
  GameManager* manager = GameManager::Instance.get();
  const GameData& shared = manager && manager->GData ? *manager->GData : *GData;
  const int32_t completed = shared.LevelCompleted;
  for (size_t i = 0; i < LevelBtns.size(); ++i) {
    // With LevelCompleted at 2, buttons 0, 1 and 2 open. The signed comparison matters: a negative
    // count opens none instead of turning into a huge unsigned number.
    if (static_cast<int64_t>(i) > completed) continue;
    if (LevelBtns[i]) LevelBtns[i]->interactable = true;
    // Lock may be shorter than LevelBtns, hence its own bounds check.
    if (i < Lock.size() && Lock[i]) Lock[i]->SetActive(false);
  }
}

void LevelSelection::LevelSelect(int i) {
  PlayEffect(&AudioClipsSource::GenericButtonClip);
  if (GameManager* manager = GameManager::Instance.get()) {
    // Stored before the scene change, as CurrentLevelNumber reads it from the manager later.
    manager->levelSelected = i;
    manager->ChangeScene(scenes::kLoading);
  }
}

void LevelSelection::MainMenuBackBtn() {
  PlayEffect(&AudioClipsSource::GenericButtonClip);
  if (GameManager* manager = GameManager::Instance.get()) manager->ChangeScene(scenes::kMainMenu);
}

}  // namespace game
