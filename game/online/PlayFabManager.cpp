#include "game/online/PlayFabManager.h"

#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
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
  if (!engine::PlayerPrefs::HasKey(kGameDataKey)) return;
  const std::string saved = engine::PlayerPrefs::GetString(kGameDataKey);
  // The set-aside copies are only dropped once a copy written after them reads back whole.
  if (ReadSavedCopy(saved).whole()) DropDamagedCopies();
  UpdateDataLocally(saved, kGameDataKey);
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
  if (key == kGameDataKey) RestoreSavedCopy(json);
  SendGameData();
}

void PlayFabManager::RestoreSavedCopy(const std::string& json) {
  const SavedCopy saved = ReadSavedCopy(json);
  // Set aside before anything is merged: the save that follows overwrites the stored copy.
  if (!saved.whole()) SetAsideDamagedCopy(json, saved);
  if (saved.record) Merge(saved);
}

// The larger count wins; a name once set stays set; the saved first-run flag is taken as it is.
// A member that could not be read reads as blank, which none of these rules takes over a value,
// except the first-run flag, which is then left alone.
void PlayFabManager::Merge(const SavedCopy& copy) {
  const GameData& saved = *copy.record;
  GameData& current = record();
  for (int32_t GameData::*count :
       {&GameData::LevelCompleted, &GameData::TotalScores, &GameData::Coins, &GameData::Cash})
    if (saved.*count > current.*count) current.*count = saved.*count;
  if (saved.SetPlayerName) current.SetPlayerName = true;
  if (saved.PlayerName) {
    current.PlayerName = saved.PlayerName;
    ApplyRestoredName(*saved.PlayerName);
  }
  if (copy.readable("FirstTime")) current.FirstTime = saved.FirstTime;
}

void PlayFabManager::SetAsideDamagedCopy(const std::string& json, const SavedCopy& saved) {
  int slot = 1;
  while (slot <= kDamagedCopiesKept &&
         engine::PlayerPrefs::HasKey(kDamagedCopyPrefix + std::to_string(slot)))
    ++slot;
  // All taken: the oldest goes, the others move down one.
  if (slot > kDamagedCopiesKept) {
    for (slot = 1; slot < kDamagedCopiesKept; ++slot)
      engine::PlayerPrefs::SetString(
          kDamagedCopyPrefix + std::to_string(slot),
          engine::PlayerPrefs::GetString(kDamagedCopyPrefix + std::to_string(slot + 1)));
  }
  const std::string name = kDamagedCopyPrefix + std::to_string(slot);
  std::string kept = "kept as \"" + name + "\"";
  try {
    engine::Runtime::current().service<engine::Settings>().store().SetString(name, json);
  } catch (const std::exception& e) {
    kept = "it could not be kept (" + std::string(e.what()) + ")";
  }
  const char* restored =
      saved.record ? "the members that could be read are restored" : "nothing could be restored";
  engine::Log::Error("Saved GameData is damaged (" + saved.Summary() + "); " + kept + ", " +
                     restored);
}

void PlayFabManager::DropDamagedCopies() {
  for (int slot = 1; slot <= kDamagedCopiesKept; ++slot)
    engine::PlayerPrefs::DeleteKey(kDamagedCopyPrefix + std::to_string(slot));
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
