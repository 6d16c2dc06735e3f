#pragma once
#include <functional>
#include <memory>
#include <string>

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

  // Where the record goes in the cloud. Until the backend client is wired, a backend that refuses
  // every request as one made before a login.
  std::shared_ptr<BackendGateway> backend = std::make_shared<NotLoggedInBackend>();

  void SendGameData();
  void SaveUserCustomDatatoServer(const std::string& key, const std::string& value);
  void UpdateDataLocally(const std::string& json, const std::string& key);
  void GetSavedSettings();
  void UpdatePlayerDisplayName();
  void SetPlayerDisplayName();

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

  std::string _playFabUserIdentifier;
  bool _isLeaderboardReady = false;
  std::string displayNameRequest_;  // the display-name request's one field
};

}  // namespace game
