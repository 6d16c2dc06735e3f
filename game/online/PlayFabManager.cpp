#include "game/online/PlayFabManager.h"

#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "engine/services/Settings.h"
#include "game/core/PublishedInstance.h"
#include "game/frontend/MainMenuHandler.h"
#include "game/online/SaveForm.h"

namespace game {

GameData& PlayFabManager::record() const {
  if (!Gdata) throw std::logic_error("PlayFabManager on \"" + name() + "\" has no player record");
  return *Gdata;
}

void PlayFabManager::Awake() {
  // Each load of the profile's scene brings a new profile; only the first one may restore and
  // save, or every menu visit would leave another surviving profile behind.
  if (!PublishFirstOneWins(Instance, *this)) {
    engine::Destroy(*this);
    return;
  }
  engine::DontDestroyOnLoad(gameObject());
}

void PlayFabManager::Start() {
  GetSavedSettings();
  // The logins follow here once the backend client is wired.
}

void PlayFabManager::GetSavedSettings() {
  if (engine::PlayerPrefs::HasKey(kGameDataKey))
    UpdateDataLocally(engine::PlayerPrefs::GetString(kGameDataKey), kGameDataKey);
}

void PlayFabManager::SendGameData() {
  try {
    const std::string text = WriteSaveForm(record());
    engine::PlayerPrefs::SetString(kGameDataKey, text);
    engine::Log::Info(text);
    SaveUserCustomDatatoServer(kGameDataKey, text);
  } catch (const std::exception& e) {
    engine::Log::Info(std::string(",.,.,..,.,.,., Exception././././//") + e.what());
  }
}

void PlayFabManager::SaveUserCustomDatatoServer(const std::string& key, const std::string& value) {
  backend->UpdateUserData(
      key, value, [] { engine::Log::Info("Data Send to PlayFab Server Sucessfully"); }, [] {});
}

void PlayFabManager::UpdateDataLocally(const std::string& json, const std::string& key) {
  engine::Log::Info("Updating Data From Server");
  if (key == kGameDataKey) {
    std::unique_ptr<GameData> saved;
    try {
      saved = ReadSaveForm(json);
    } catch (const SaveFormError& e) {
      // The record and the stored copy stay as they are; start-up goes on.
      engine::Log::Error(std::string("Saved GameData cannot be read, keeping the record: ") +
                         e.what());
      return;
    }
    Merge(*saved);
  }
  SendGameData();
}

// The larger count wins; a name once set stays set; the saved first-run flag is taken as it is.
void PlayFabManager::Merge(const GameData& saved) {
  GameData& current = record();
  for (int32_t GameData::*count :
       {&GameData::LevelCompleted, &GameData::TotalScores, &GameData::Coins, &GameData::Cash})
    if (saved.*count > current.*count) current.*count = saved.*count;
  if (saved.SetPlayerName) current.SetPlayerName = true;
  if (saved.PlayerName) {
    current.PlayerName = saved.PlayerName;
    ApplyRestoredName(*saved.PlayerName);
  }
  current.FirstTime = saved.FirstTime;
}

// The published main menu shows the name, marks it set, sends the display name and saves; with no
// menu in the run (a level started directly) the record keeps the name all the same.
void PlayFabManager::ApplyRestoredName(const std::string& playerName) {
  MainMenuHandler* menu = MainMenuHandler::instance.get();
  if (!menu) return;
  try {
    menu->UpdatePlayerName(playerName);
  } catch (const std::exception& e) {
    // Showing the name is not worth the rest of the restore.
    engine::Log::Error(std::string("Restoring the player name failed: ") + e.what());
  }
}

void PlayFabManager::SetPlayerDisplayName() {
  engine::Log::Info("Setting player display name");
  displayNameRequest_ = record().PlayerName.value_or("");
  SendGameData();
}

void PlayFabManager::UpdatePlayerDisplayName() {
  SetPlayerDisplayName();
  try {
    backend->UpdateUserTitleDisplayName(
        displayNameRequest_,
        [](const std::string& answer) {
          engine::Log::Info("DisPlay Name Updated Sucessfully" + answer);
        },
        [](const std::string& errorCode) {
          engine::Log::Info("Update Player Name Error" + errorCode);
        });
  } catch (const BackendRefusal& e) {
    // Refused before anything was sent (no login yet): reported like a failed answer, so that
    // whoever asked (the restore at start, the name panel) carries on.
    engine::Log::Info(std::string("Update Player Name Error") + e.what());
  }
}

}  // namespace game
