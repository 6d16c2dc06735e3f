/*
 * Keeps the player record in step between memory, the local settings store and the cloud, and runs
 * the backend logins. Awake picks the surviving profile and its backend; Start restores the local
 * copy before it sends any login, so login answers meet a restored record. A known account's cloud
 * copy then goes through the same merge as the local one, and the merged record is saved to both
 * places. IsLogin gates the statistic and leaderboard calls, so it has to be set before them.
 * Answers come later, so callbacks that touch the profile hold a Ref and test it first.
 */
#include "game/online/PlayFabManager.h"

#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Log.h"
#include "engine/services/Settings.h"
#include "game/core/PublishedInstance.h"
#include "game/frontend/MainMenuHandler.h"
#include "game/online/BackendClientGateway.h"
#include "game/online/SaveForm.h"
#include "platform/backend/BackendService.h"
#include "platform/device/DeviceInfo.h"

namespace game {

// Gives a writable record from a const method because the record is shared and not part of the
// profile itself. SendGameData catches this exception and logs it; in the other users here it
// travels on to their caller.
GameData& PlayFabManager::record() const {
  if (!Gdata) throw std::logic_error("PlayFabManager on \"" + name() + "\" has no player record");
  return *Gdata;
}

void PlayFabManager::Awake() {
  // Each load of the profile's scene brings a new profile; only the first one may restore and
  // save, or every menu visit would leave another surviving profile behind.
  if (!PublishFirstOneWins(Instance, *this)) {
    engine::Destroy(*this);
    // Leaving here keeps the duplicate from being carried across scenes and from taking over the
    // runtime's backend.
    return;
  }
  engine::DontDestroyOnLoad(gameObject());
  UseRuntimeBackend();
}

void PlayFabManager::Start() {
  // The restore ends in a save, which at this point comes before any login of this profile. If the
  // backend refuses it, SendGameData logs that and the local copy is already written.
  GetSavedSettings();
  SendLogins();
}

namespace {

bool SwitchSetting(const char* key, bool fallback) {
  if (!engine::PlayerPrefs::HasKey(key)) return fallback;
  // A stored value counts as on only when it is exactly "True". With fallback true, a missing key
  // gives true, but a stored "true" or "1" gives false.
  return engine::PlayerPrefs::GetString(key) == "True";
}

PlayFabManager::LoginIdentityProvider ProviderOf(const std::optional<std::string>& origination) {
  using Provider = PlayFabManager::LoginIdentityProvider;
  // An optional without a value equals none of these strings, so a missing origination ends as
  // Unknown, like an unfamiliar one.
  if (origination == "Custom") return Provider::Custom;
  if (origination == "Android") return Provider::AndroidDevice;
  if (origination == "IOS") return Provider::IOSDevice;
  return Provider::Unknown;
}

}  // namespace

// The app sets up the backend client (farmday-server, or offline) before the first scene; the
// title, the shared custom identifier and the switches then come from the settings store.
void PlayFabManager::UseRuntimeBackend() {
  platform::BackendService* service = platform::BackendService::Current();
  // Without a service the profile keeps its NotLoggedInBackend, and the login switches keep the
  // values they had.
  if (!service) return;
  backend = std::make_shared<BackendClientGateway>(service->shared());
  TitleID = engine::PlayerPrefs::GetString(kTitleIdSetting, kDefaultTitleId);
  CustomID = engine::PlayerPrefs::GetString(kCustomIdSetting, kDefaultCustomId);
  // With nothing stored, only the Andriod switch is on, so a single device login goes out.
  PC = SwitchSetting(kPCSetting, false);
  Andriod = SwitchSetting(kAndriodSetting, true);
  iOS = SwitchSetting(kiOSSetting, false);
}

// The switches are independent, so more than one login can be sent. Their answers all write the
// same IsLogin flag.
void PlayFabManager::SendLogins() {
  const engine::Ref<PlayFabManager> self(this);
  if (PC) {
    // The request has to be filled before its fields are read below; r only refers to the member.
    CustomIdRquestParameterSettings();
    const auto& r = customIDRequest;
    backend->LoginWithCustomID(
        r.TitleId, r.CustomId, r.CreateAccount,
        [self](const BackendLogin& login) {
          if (self) self->OnCustomLogin(login);
        },
        [self](const BackendFailure& failure) {
          engine::Log::Info("Custom Login Error" + failure.code);
          if (self) self->IsLogin = false;
        });
  }
  if (Andriod) {
    // Reads the device's details first, because the next call copies them into the request.
    GetDeviceID_Name();
    AndriodIdRquestParameterSettings();
    const auto& r = AndriodDeviceRequest;
    backend->LoginWithAndroidDeviceID(
        r.TitleId, r.AndroidDeviceId, r.AndroidDevice, r.OS, r.CreateAccount,
        [self](const BackendLogin& login) {
          if (self) self->OnAndriodLogin(login);
        },
        [self](const BackendFailure& failure) {
          engine::Log::Info("Andriod Login Failed");
          engine::Log::Info("Error is " + failure.message);
          if (self) self->IsLogin = false;
        });
  }
  if (iOS) {
    GetDeviceID_Name();
    iOSIdRquestParameterSettings();
    const auto& r = iOSDeviceRequest;
    backend->LoginWithIOSDeviceID(
        r.TitleId, r.DeviceId, r.DeviceModel, r.OS, r.CreateAccount,
        [self](const BackendLogin& login) {
          if (self) self->OniOSLogin(login);
        },
        [self](const BackendFailure& failure) {
          engine::Log::Info("Error is " + failure.message);
          if (self) self->IsLogin = false;
        });
  }
}

void PlayFabManager::GetDeviceID_Name() {
  platform::DeviceInfo& device = platform::DeviceInfo::Current();
  DeviceId = device.UniqueIdentifier();
  // The model serves as the device name, and the iOS request sends this same value as its
  // DeviceModel.
  DeviceName = device.Model();
  OS = device.OperatingSystem();
}

void PlayFabManager::CustomIdRquestParameterSettings() {
  // The last field is CreateAccount: an unknown identifier asks for a new account, and the
  // answer's newlyCreated flag then picks the branch in the login handler.
  customIDRequest = {TitleID, CustomID, true};
}

void PlayFabManager::AndriodIdRquestParameterSettings() {
  // Filled by position. The first four are all strings, so a changed order would compile and send
  // the wrong fields.
  AndriodDeviceRequest = {TitleID, DeviceId, DeviceName, OS, true};
}

void PlayFabManager::iOSIdRquestParameterSettings() {
  iOSDeviceRequest = {TitleID, DeviceId, DeviceName, OS, true};
}

void PlayFabManager::KeepNewAccount(const BackendLogin& login) {
  engine::Log::Info("User Created First Time");
  // Stored for new accounts only. For a known account the identifier stays as it was, normally
  // empty, which GetUserData takes to mean the logged-in account.
  _playFabUserIdentifier = login.accountId;
}

void PlayFabManager::ReportStatAndBoard() {
  // Must come first: both calls below return at once while IsLogin is false.
  IsLogin = true;
  // Sends the score the record holds now; it doesn't wait for a cloud copy that is still being
  // fetched.
  UpdatePlayerStat(kTotalScoreStat, record().TotalScores);
  GetLeaderboard(kTotalScoreStat);
}

void PlayFabManager::OnCustomLogin(const BackendLogin& login) {
  if (login.newlyCreated) {
    KeepNewAccount(login);
    engine::Log::Info("HELOOOOOOOOOOOOOOO");
    // A new account has no cloud copy to merge, so the record is pushed up. A known account goes
    // the other way: its copy is fetched, merged and then saved.
    SendGameData();
  } else {
    engine::Log::Info("User was Already Created");
    GetUserCustomData(kGameDataKey);
  }
  ReportStatAndBoard();
}

// A new account gets no statistic from this login: its record has just been pushed.
void PlayFabManager::OnAndriodLogin(const BackendLogin& login) {
  if (login.newlyCreated) {
    KeepNewAccount(login);
    engine::Log::Info("Poping Out Naming Pannel");
    SendGameData();
    IsLogin = true;
  } else {
    engine::Log::Info("User was Already Created");
    GetUserCustomData(kGameDataKey);
    engine::Log::Info("Poping Out Naming Pannel");
    // Set before the statistic and the leaderboard are requested, since both check it.
    IsLogin = true;
    UpdatePlayerStat(kTotalScoreStat, record().TotalScores);
  }
  GetLeaderboard(kTotalScoreStat);
}

void PlayFabManager::OniOSLogin(const BackendLogin& login) {
  if (login.newlyCreated) {
    KeepNewAccount(login);
    // The display name is sent only for a new account; the saved name of a known one comes back
    // through the merge.
    UpdatePlayerDisplayName();
    SendGameData();
  } else {
    engine::Log::Info("User was Already Created");
    GetUserCustomData(kGameDataKey);
  }
  ReportStatAndBoard();
}

void PlayFabManager::GetUserCustomData(const std::string& key) {
  const engine::Ref<PlayFabManager> self(this);
  // Shared by the failed answer and the outright refusal, so both end in the same log line. It
  // captures nothing and can outlive the profile.
  auto failed = [](const BackendFailure&) {
    engine::Log::Info("Failed to Fetch Data From Server");
  };
  try {
    backend->GetUserData(
        _playFabUserIdentifier,
        [self, key](const BackendUserData& answer) {
          // The order matters, as empty() may only be asked of a map that is there. Either case
          // ends without a merge or a save.
          if (!answer.data || answer.data->empty()) {
            engine::Log::Info(answer.requestText);
            engine::Log::Info("Null/NO Data Fetching from Server...");
            return;
          }
          // A missing key is passed over silently. An entry without text is handed on as an empty
          // string and handled like any other copy.
          auto entry = answer.data->find(key);
          if (entry != answer.data->end() && self)
            self->UpdateDataLocally(entry->second.value_or(""), key);
        },
        failed);
  } catch (const BackendRefusal&) {
    // The handler ignores its argument, so a blank failure will do.
    failed({});
  }
}

void PlayFabManager::UpdatePlayerStat(const std::string& nameOfStat, int32_t value) {
  if (!IsLogin) return;
  try {
    backend->UpdatePlayerStatistic(
        nameOfStat, value, 0, [] { engine::Log::Info("Stats Updated Succesfully"); },
        [](const BackendFailure& failure) {
          engine::Log::Info("Sending Stat Failed" + failure.report);
        });
  } catch (const BackendRefusal& e) {
    // A refusal carries only its text, so that takes the place of the report a failed answer would
    // log.
    engine::Log::Info(std::string("Sending Stat Failed") + e.what());
  }
}

void PlayFabManager::GetLeaderboard(const std::string& stat) {
  engine::Log::Info("HELOOOOOOO WORLD");
  if (!IsLogin) return;
  // Lowered before the request, so a failed or refused one leaves it false. A call made before
  // login returns earlier and leaves the flag as it was.
  _isLeaderboardReady = false;
  const engine::Ref<PlayFabManager> self(this);
  try {
    backend->GetLeaderboard(
        stat, 0, kLeaderboardSize,
        [self](const BackendLeaderboard& answer) {
          // No list at all leaves the board not ready, whereas a list with zero entries still
          // makes it ready.
          if (!answer.entries) {
            engine::Log::Info("Leader Board is Empty");
            return;
          }
          std::vector<PlayerData> rows;
          for (const BackendLeaderboardEntry& entry : *answer.entries)
            rows.push_back({entry.displayName.value_or(""), entry.accountId, entry.position,
                            entry.value, ProviderOf(entry.origination)});
          if (self) self->_isLeaderboardReady = true;
        },
        [](const BackendFailure&) { engine::Log::Info("LeaderBoard Failed"); });
  } catch (const BackendRefusal&) {
    engine::Log::Info("LeaderBoard Failed");
  }
}

void PlayFabManager::GetSavedSettings() {
  // With no local copy there is nothing to restore, and nothing is saved either.
  if (!engine::PlayerPrefs::HasKey(kGameDataKey)) return;
  const std::string saved = engine::PlayerPrefs::GetString(kGameDataKey);
  // The set-aside copies are only dropped once a copy written after them reads back whole.
  if (ReadSavedCopy(saved).whole()) DropDamagedCopies();
  UpdateDataLocally(saved, kGameDataKey);
}

void PlayFabManager::SendGameData() {
  try {
    // The text is built before anything is stored, so a missing record throws here and leaves the
    // old local copy untouched.
    const std::string text = WriteSaveForm(record());
    // The local write comes before the upload: a backend that refuses throws from the upload, and
    // by then the local copy is in place.
    engine::PlayerPrefs::SetString(kGameDataKey, text);
    engine::Log::Info(text);
    SaveUserCustomDatatoServer(kGameDataKey, text);
  } catch (const std::exception& e) {
    engine::Log::Info(std::string(",.,.,..,.,.,., Exception././././//") + e.what());
  }
}

void PlayFabManager::SaveUserCustomDatatoServer(const std::string& key, const std::string& value) {
  // A refusal is thrown to the caller, which SendGameData catches. A later failure is ignored; the
  // next SendGameData sends the whole record again.
  backend->UpdateUserData(
      key, value, [] { engine::Log::Info("Data Send to PlayFab Server Sucessfully"); }, [] {});
}

void PlayFabManager::UpdateDataLocally(const std::string& json, const std::string& key) {
  engine::Log::Info("Updating Data From Server");
  // Merging before saving means both copies receive the merged values. For any other key nothing
  // is merged, but the record is still saved.
  if (key == kGameDataKey) RestoreSavedCopy(json);
  SendGameData();
}

void PlayFabManager::RestoreSavedCopy(const std::string& json) {
  const SavedCopy saved = ReadSavedCopy(json);
  // Set aside before anything is merged: the save that follows overwrites the stored copy.
  if (!saved.whole()) SetAsideDamagedCopy(json, saved);
  // When nothing could be read, the record in memory stays as it is, and it is what gets saved
  // next.
  if (saved.record) Merge(saved);
}

// The larger count wins; a name once set stays set; the saved first-run flag is taken as it is.
// A member that could not be read reads as blank, which none of these rules takes over a value,
// except the first-run flag, which is then left alone.
void PlayFabManager::Merge(const SavedCopy& copy) {
  const GameData& saved = *copy.record;
  GameData& current = record();
  // The pointers to members apply one rule to the four counts. With 80 coins now, a saved 120
  // gives 120 and a saved 50 leaves 80, so merging the same copy twice changes no count further.
  for (int32_t GameData::*count :
       {&GameData::LevelCompleted, &GameData::TotalScores, &GameData::Coins, &GameData::Cash})
    if (saved.*count > current.*count) current.*count = saved.*count;
  if (saved.SetPlayerName) current.SetPlayerName = true;
  if (saved.PlayerName) {
    current.PlayerName = saved.PlayerName;
    // The menu may save the record during this call, so the counts and the name are put in first.
    // The first-run flag set afterwards is covered by the save in UpdateDataLocally.
    ApplyRestoredName(*saved.PlayerName);
  }
  if (copy.readable("FirstTime")) current.FirstTime = saved.FirstTime;
}

void PlayFabManager::SetAsideDamagedCopy(const std::string& json, const SavedCopy& saved) {
  // Looks for the first free slot: with 1 and 2 taken it stops at 3. With all three taken it runs
  // on to 4, which signals a full set.
  int slot = 1;
  while (slot <= kDamagedCopiesKept &&
         engine::PlayerPrefs::HasKey(kDamagedCopyPrefix + std::to_string(slot)))
    ++slot;
  // All taken: the oldest goes, the others move down one.
  if (slot > kDamagedCopiesKept) {
    // Copies upwards from slot 1, so each copy is moved before its slot is overwritten: 2 goes to
    // 1, then 3 to 2. The loop ends with slot at 3, where the new copy goes.
    for (slot = 1; slot < kDamagedCopiesKept; ++slot)
      engine::PlayerPrefs::SetString(
          kDamagedCopyPrefix + std::to_string(slot),
          engine::PlayerPrefs::GetString(kDamagedCopyPrefix + std::to_string(slot + 1)));
  }
  const std::string name = kDamagedCopyPrefix + std::to_string(slot);
  // Written as if the store succeeds; the catch below replaces it when the write throws.
  std::string kept = "kept as \"" + name + "\"";
  try {
    // An exception here only changes the log line, so a copy that can't be kept doesn't stop the
    // readable members from being restored.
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
  // Clears every slot, so the next damaged copy starts again at 1.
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
  // Only fills the request and saves the record; sending the name is left to
  // UpdatePlayerDisplayName. A record without a name gives an empty one.
  UpdateTitleNameRequest.DisplayName = record().PlayerName.value_or("");
  SendGameData();
}

void PlayFabManager::UpdatePlayerDisplayName() {
  // Fills the request that is sent below, so it must run first. It stands outside the try, so the
  // exception for a missing record reaches the caller.
  SetPlayerDisplayName();
  try {
    backend->UpdateUserTitleDisplayName(
        UpdateTitleNameRequest.DisplayName,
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
