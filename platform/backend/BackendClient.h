#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/Http.h"

namespace engine {
class HttpClient;
class MainThreadQueue;
}  // namespace engine

namespace platform {

struct BackendSettings {
  std::string url;  // farmday-server, e.g. http://127.0.0.1:8787; empty: no backend
  bool offline = false;
  double timeoutSeconds = 10.0;  // per request, connection included
};

// A failed call: the server's error code name (or the client's own: ConnectionError,
// InvalidResponse, ServiceUnavailable) and its message.
struct BackendError {
  std::string code;
  std::string message;
  long httpStatus = 0;
  // The full report: code, status and message in one line.
  std::string Report() const;
};

// A request refused inside the client before anything is sent.
struct BackendRefusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};
inline constexpr const char* kNotLoggedInMessage = "Must be logged in to call this method";

struct LoginResult {
  std::string accountId;
  bool newlyCreated = false;
};

struct UserDataRecord {
  std::string value;
  int64_t lastUpdated = 0;
};
struct UserDataResult {
  std::optional<std::map<std::string, UserDataRecord>> data;  // empty when the answer had none
  std::string requestText;                                    // the request this answers, as sent
};

struct StatisticUpdate {
  std::string name;
  int32_t value = 0;
  int32_t version = 0;
};

struct LeaderboardEntry {
  std::optional<std::string> displayName;
  std::string accountId;
  int32_t position = 0;
  int32_t value = 0;
  std::optional<std::string> origination;
};
struct LeaderboardResult {
  std::optional<std::vector<LeaderboardEntry>> entries;  // empty when the answer had no list
};

// The backend client: farmday-server's calls over HTTP/JSON through the engine's HTTP client.
// Calls return at once; each answer (or failure) arrives later on the main thread. Account calls
// made before a login has completed throw BackendRefusal with kNotLoggedInMessage. Answers are
// read with size and depth bounds; anything unexpected is an InvalidResponse failure.
class BackendClient {
 public:
  template <class T>
  using Done = std::function<void(const T&)>;
  using Failed = std::function<void(const BackendError&)>;

  BackendClient(engine::HttpClient& http, engine::MainThreadQueue& mainThread,
                BackendSettings settings);

  const BackendSettings& settings() const { return settings_; }
  bool IsClientLoggedIn() const { return !sessionToken_.empty(); }
  const std::string& accountId() const { return accountId_; }

  void LoginWithCustomID(const std::string& titleId, const std::string& customId,
                         bool createAccount, Done<LoginResult> done, Failed failed);
  void LoginWithAndroidDeviceID(const std::string& titleId, const std::string& deviceId,
                                const std::string& deviceName, const std::string& os,
                                bool createAccount, Done<LoginResult> done, Failed failed);
  void LoginWithIOSDeviceID(const std::string& titleId, const std::string& deviceId,
                            const std::string& deviceModel, const std::string& os,
                            bool createAccount, Done<LoginResult> done, Failed failed);

  // `done` gets the answer's text form.
  void UpdateUserTitleDisplayName(const std::string& displayName, Done<std::string> done,
                                  Failed failed);
  void UpdateUserData(const std::map<std::string, std::string>& entries, Done<bool> done,
                      Failed failed);
  // `accountId` empty: the logged-in account.
  void GetUserData(const std::string& accountId, Done<UserDataResult> done, Failed failed);
  void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& statistics, Done<bool> done,
                              Failed failed);
  void GetLeaderboard(const std::string& statistic, int32_t start, int32_t max,
                      Done<LeaderboardResult> done, Failed failed);

 private:
  using Reply = std::function<void(const nlohmann::json&)>;
  void Login(const char* path, nlohmann::json request, Done<LoginResult> done, Failed failed);
  void RequireLogin(const char* call) const;
  // Sends one call; `reply` gets the answer's JSON object, `failed` everything else.
  void Call(const char* path, const nlohmann::json& request, bool withSession, Reply reply,
            Failed failed);
  void FailSoon(Failed failed, BackendError error);

  engine::HttpClient& http_;
  engine::MainThreadQueue& mainThread_;
  BackendSettings settings_;
  // Read and written on the main thread only.
  std::string sessionToken_;
  std::string accountId_;
  // Answers that arrive after the client is gone are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 public:
  ~BackendClient() { *alive_ = false; }
};

}  // namespace platform
