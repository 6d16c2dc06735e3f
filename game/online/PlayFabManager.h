#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/GameData.h"
#include "game/online/BackendGateway.h"
#include "game/online/SaveForm.h"

namespace game {

// The cloud profile: keeps the player record between runs. Every SendGameData stores the record's
// save form locally under "GameData" and writes it to the backend; the first frame restores the
// local copy and merges it into the record. The first cloud profile publishes itself and survives
// scene changes (the gameplay scene saves through it); a later one removes itself.
class PlayFabManager : public engine::Component {
  ENGINE_COMPONENT(PlayFabManager)

 public:
  enum class PlayFabStats { GameData = 0, TotalScore = 2 };
  static constexpr const char* kGameDataKey = "GameData";
  static constexpr const char* kTotalScoreStat = "TotalScore";
  static constexpr int32_t kLeaderboardSize = 100;

  // The login provider an account was created through, as the leaderboard reports it.
  enum class LoginIdentityProvider { Unknown = 0, Custom, AndroidDevice, IOSDevice };
  // One leaderboard row.
  struct PlayerData {
    std::string DisplayName;
    std::string PlayerFabId;
    int32_t Position = 0;
    int32_t Score = 0;
    LoginIdentityProvider origination = LoginIdentityProvider::Unknown;
  };
  // The backend requests, made once and filled again before each use.
  struct LoginWithCustomIDRequest {
    std::string TitleId, CustomId;
    bool CreateAccount = false;
  };
  struct LoginWithAndroidDeviceIDRequest {
    std::string TitleId, AndroidDeviceId, AndroidDevice, OS;
    bool CreateAccount = false;
  };
  struct LoginWithIOSDeviceIDRequest {
    std::string TitleId, DeviceId, DeviceModel, OS;
    bool CreateAccount = false;
  };
  struct UpdateUserTitleDisplayNameRequest {
    std::string DisplayName;
  };

  // Where the login settings live in the settings store ("True"/"False" for the switches). The
  // desktop game logs in with the device identifier, so each install has its own account.
  static constexpr const char* kTitleIdSetting = "PlayFabTitleID";
  static constexpr const char* kCustomIdSetting = "PlayFabCustomID";
  static constexpr const char* kPCSetting = "PlayFabLoginPC";
  static constexpr const char* kAndriodSetting = "PlayFabLoginAndriod";
  static constexpr const char* kiOSSetting = "PlayFabLoginiOS";
  static constexpr const char* kDefaultTitleId = "FARMDAY";
  static constexpr const char* kDefaultCustomId = "FarmDaySharedPlayer";

  // A saved copy that cannot be read whole is kept in the settings store under
  // "GameData.damaged.<n>" (n from 1, at most this many, the oldest dropped) until a later local
  // copy reads back whole.
  static constexpr const char* kDamagedCopyPrefix = "GameData.damaged.";
  static constexpr int kDamagedCopiesKept = 3;

  static inline engine::Ref<PlayFabManager> Instance;

  std::string TitleID;
  bool PC = false;
  bool Andriod = false;
  bool iOS = false;
  bool IsLogin = false;
  std::string DeviceId;
  std::string DeviceName;
  std::string OS;
  std::shared_ptr<GameData> Gdata;  // the run's one record
  // The fixed custom identifier of the custom-identifier login: one for every install.
  std::string CustomID = kDefaultCustomId;
  LoginWithCustomIDRequest customIDRequest;
  LoginWithAndroidDeviceIDRequest AndriodDeviceRequest;
  LoginWithIOSDeviceIDRequest iOSDeviceRequest;
  UpdateUserTitleDisplayNameRequest UpdateTitleNameRequest;

  // Where the record goes in the cloud. On creation the profile takes the runtime's backend client
  // when the app has set one up (and the login settings with it); otherwise a backend that refuses
  // every request as one made before a login.
  std::shared_ptr<BackendGateway> backend = std::make_shared<NotLoggedInBackend>();

  void SendGameData();
  void SaveUserCustomDatatoServer(const std::string& key, const std::string& value);
  void UpdateDataLocally(const std::string& json, const std::string& key);
  void GetSavedSettings();
  void UpdatePlayerDisplayName();
  void SetPlayerDisplayName();
  void GetUserCustomData(const std::string& key);
  void UpdatePlayerStat(const std::string& nameOfStat, int32_t value);
  void GetLeaderboard(const std::string& stat);
  void GetDeviceID_Name();
  void CustomIdRquestParameterSettings();
  void AndriodIdRquestParameterSettings();
  void iOSIdRquestParameterSettings();

  const std::string& playFabUserIdentifier() const { return _playFabUserIdentifier; }
  bool isLeaderboardReady() const { return _isLeaderboardReady; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  GameData& record() const;  // throws when the scene set no record
  // Merges what can be read of the copy, setting it aside first when it is not whole.
  void RestoreSavedCopy(const std::string& json);
  void Merge(const SavedCopy& saved);
  void SetAsideDamagedCopy(const std::string& json, const SavedCopy& saved);
  void DropDamagedCopies();
  void ApplyRestoredName(const std::string& playerName);
  void UseRuntimeBackend();
  void SendLogins();
  void OnCustomLogin(const BackendLogin& login);
  void OnAndriodLogin(const BackendLogin& login);
  void OniOSLogin(const BackendLogin& login);
  void KeepNewAccount(const BackendLogin& login);
  void ReportStatAndBoard();

  std::string _playFabUserIdentifier;
  bool _isLeaderboardReady = false;
};

}  // namespace game
