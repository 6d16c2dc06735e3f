#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

struct BackendRefusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The client's failure text for a request made before any login has completed.
inline constexpr const char* kNotLoggedInText = "Must be logged in to call this method";

// A failed backend call: the error code's name, its message and the client's full report.
struct BackendFailure {
  std::string code;
  std::string message;
  std::string report;
};

struct BackendLogin {
  std::string accountId;
  bool newlyCreated = false;
};

struct BackendUserData {
  // Key -> the entry's text (which may be missing); no map when the answer held none.
  std::optional<std::map<std::string, std::optional<std::string>>> data;
  std::string requestText;  // the text form of the request the answer carries
};

struct BackendLeaderboardEntry {
  std::optional<std::string> displayName;
  std::string accountId;
  int32_t position = 0;
  int32_t value = 0;
  std::optional<std::string> origination;  // "Custom", "Android", "IOS"
};
struct BackendLeaderboard {
  std::optional<std::vector<BackendLeaderboardEntry>> entries;  // no list when the answer held none
};

// What the cloud profile asks of the backend client. Answers arrive on the frame loop's thread.
// A request the client refuses outright (the usual case: no login has completed yet) throws
// BackendRefusal with the client's own failure text.
class BackendGateway {
 public:
  virtual ~BackendGateway() = default;

  // One user-data entry, key -> value.
  virtual void UpdateUserData(const std::string& key, const std::string& value,
                              std::function<void()> onSuccess, std::function<void()> onFailure) = 0;
  // onSuccess gets the answer's text form, onFailure the name of the error code.
  virtual void UpdateUserTitleDisplayName(const std::string& displayName,
                                          std::function<void(const std::string&)> onSuccess,
                                          std::function<void(const std::string&)> onFailure) = 0;

  using LoginDone = std::function<void(const BackendLogin&)>;
  using Failed = std::function<void(const BackendFailure&)>;
  // Logins are never refused outright; without a backend they fail like an unreachable one.
  virtual void LoginWithCustomID(const std::string& /*titleId*/, const std::string& /*customId*/,
                                 bool /*createAccount*/, LoginDone, Failed onFailure) {
    onFailure(NoBackend());
  }
  virtual void LoginWithAndroidDeviceID(const std::string& /*titleId*/,
                                        const std::string& /*deviceId*/,
                                        const std::string& /*deviceName*/,
                                        const std::string& /*os*/, bool /*createAccount*/,
                                        LoginDone, Failed onFailure) {
    onFailure(NoBackend());
  }
  virtual void LoginWithIOSDeviceID(const std::string& /*titleId*/, const std::string& /*deviceId*/,
                                    const std::string& /*deviceModel*/, const std::string& /*os*/,
                                    bool /*createAccount*/, LoginDone, Failed onFailure) {
    onFailure(NoBackend());
  }
  // `accountId` empty: the logged-in account.
  virtual void GetUserData(const std::string& /*accountId*/,
                           std::function<void(const BackendUserData&)>, Failed) {
    throw BackendRefusal(kNotLoggedInText);
  }
  virtual void UpdatePlayerStatistic(const std::string& /*name*/, int32_t /*value*/,
                                     int32_t /*version*/, std::function<void()>, Failed) {
    throw BackendRefusal(kNotLoggedInText);
  }
  virtual void GetLeaderboard(const std::string& /*statistic*/, int32_t /*start*/, int32_t /*max*/,
                              std::function<void(const BackendLeaderboard&)>, Failed) {
    throw BackendRefusal(kNotLoggedInText);
  }

 private:
  static BackendFailure NoBackend() {
    return {"ConnectionError", "no backend", "ConnectionError: no backend"};
  }
};

// A backend that nobody has logged in to: every request is refused at once, before anything is
// sent. It stands in until the backend client is wired.
class NotLoggedInBackend : public BackendGateway {
 public:
  void UpdateUserData(const std::string&, const std::string&, std::function<void()>,
                      std::function<void()>) override {
    throw BackendRefusal(kNotLoggedInText);
  }
  void UpdateUserTitleDisplayName(const std::string&, std::function<void(const std::string&)>,
                                  std::function<void(const std::string&)>) override {
    throw BackendRefusal(kNotLoggedInText);
  }
};

}  // namespace game
