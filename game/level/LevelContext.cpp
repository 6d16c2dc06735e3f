/*
 * Gives level and menu code short access to the shared managers for the current level, sounds,
 * interface texts, saving and ads. Each function looks up the published instance on every call and
 * keeps nothing between calls. Without a game manager CurrentLevelNumber throws, whereas sound,
 * panel, text and save calls are skipped.
 */
#include "game/level/LevelContext.h"

#include <stdexcept>

#include "game/ads/MonetizationManager.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/level/GamePlayHandler.h"
#include "game/level/UIManager.h"
#include "game/online/PlayFabManager.h"

namespace game {

int32_t CurrentLevelNumber() {
  GameManager* manager = GameManager::Instance.get();
  if (!manager) throw std::logic_error("the level needs a game manager for its level number");
  return manager->levelSelected;
}

const LevelSetting* CurrentLevelSetting() {
  GamePlayHandler* director = GamePlayHandler::instance.get();
  // Tested before the level number is read, so a scene without a director gets null even when it
  // has no game manager.
  if (!director) return nullptr;
  const int32_t level = CurrentLevelNumber();
  // The negative test must precede the cast. With 12 entries, levels 0 to 11 pass.
  if (level < 0 || static_cast<size_t>(level) >= director->GameLevel.size()) return nullptr;
  // Points into the director's own list, so it must not be kept beyond the director or a resize of
  // GameLevel.
  return &director->GameLevel[static_cast<size_t>(level)];
}

bool IsLastLevel(int32_t level) {
  GamePlayHandler* director = GamePlayHandler::instance.get();
  if (!director) return true;
  // With 12 levels, level 10 gives 11 >= 12, false, and level 11 gives true.
  return level + 1 >= static_cast<int32_t>(director->GameLevel.size());
}

// The caller names a member of the catalogue, and the clip is read from it only once the catalogue
// is known to exist.
void PlayEffect(engine::AudioClipPtr AudioClipsSource::*clip) {
  AudioClipsSource* catalogue = AudioClipsSource::Instance.get();
  if (!catalogue) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(catalogue->*clip);
}

void PlayBackgroundMusic(engine::AudioClipPtr AudioClipsSource::*clip) {
  AudioClipsSource* catalogue = AudioClipsSource::Instance.get();
  if (!catalogue) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBackgroundMusic(catalogue->*clip);
}

void OpenWinPanel() {
  if (UIManager* ui = UIManager::instance.get()) ui->OpenWinPanel();
}

void SetMissionObjective(const std::string& text) {
  UIManager* ui = UIManager::instance.get();
  if (ui && ui->MissionObjective) ui->MissionObjective->text = text;
}

void SendGameData() {
  if (PlayFabManager* profile = PlayFabManager::Instance.get()) profile->SendGameData();
}

MonetizationManager* AdManager() {
  return MonetizationManager::instance.get();
}

}  // namespace game
