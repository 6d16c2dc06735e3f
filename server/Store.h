#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace server {

// The one storage interface of farmday-server. Every method is safe from any thread and is one
// transaction: when it returns, what it wrote is durable; when it throws, it wrote nothing.
// Tokens reach the store only as hashes.

// The store cannot do its work (disk, connection, corruption). Callers answer StoreUnavailable.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct LoginKey {
  std::string provider;  // common::wire::kProviderCustom, ...
  std::string key;       // the custom or device identifier
  std::string deviceName;
  std::string os;
};

struct SessionGrant {
  std::string tokenHash;
  int64_t expiresAt = 0;  // seconds since the epoch
};

struct LoginOutcome {
  std::string accountId;
  bool created = false;
};

struct StoredEntry {
  std::string value;
  int64_t updatedAt = 0;
};

struct LeaderboardRow {
  std::optional<std::string> displayName;
  std::string accountId;
  int32_t value = 0;
  std::string origination;
};

enum class StatisticOutcome { Updated, VersionClosed };

struct PushMessage {
  int64_t id = 0;
  std::string sender;
  std::string body;
};

enum class PushOutcome { Queued, UnknownToken, QueueFull };

class Store {
 public:
  virtual ~Store() = default;

  // Finds the account of `key`, or creates it (with `newAccountId`) when it is missing and
  // `createAccount` is set; grants the session to it. Empty when missing and not created.
  virtual std::optional<LoginOutcome> Login(const LoginKey& key, bool createAccount,
                                            const std::string& newAccountId,
                                            const SessionGrant& session, int64_t now) = 0;
  // The account of a live session: empty when unknown or expired at `now`.
  struct SessionState {
    std::string accountId;
    int64_t expiresAt = 0;
  };
  virtual std::optional<SessionState> FindSession(const std::string& tokenHash) = 0;

  virtual void SetDisplayName(const std::string& accountId, const std::string& displayName) = 0;

  // Writes the entries (an empty optional deletes the key). False, writing nothing, when the
  // account would then hold more than `maxKeys` keys.
  virtual bool WriteUserData(const std::string& accountId,
                             const std::map<std::string, std::optional<std::string>>& entries,
                             size_t maxKeys, int64_t now) = 0;
  virtual std::map<std::string, StoredEntry> ReadUserData(const std::string& accountId) = 0;

  // A version above the statistic's current one opens it (a new season, the older values no
  // longer count); a version below it is closed.
  virtual StatisticOutcome UpdateStatistic(const std::string& accountId, const std::string& name,
                                           int32_t value, int32_t version, int64_t now) = 0;
  // Rows of the current version, highest value first; ties go to the earlier value, then to the
  // lower account identifier.
  virtual std::vector<LeaderboardRow> Leaderboard(const std::string& name, int32_t start,
                                                  int32_t count) = 0;

  virtual void RegisterPushDevice(const std::string& tokenHash, const std::string& deviceId,
                                  int64_t now) = 0;
  virtual bool PushTokenKnown(const std::string& tokenHash) = 0;
  virtual PushOutcome QueuePush(const std::string& tokenHash, const std::string& sender,
                                const std::string& body, size_t maxPending, int64_t now) = 0;
  // Every push token registered by the device (for operator calls addressed to a device).
  virtual std::vector<std::string> PushTokensOfDevice(const std::string& deviceId) = 0;
  // Hands over up to `max` waiting messages, oldest first, and forgets them.
  virtual std::vector<PushMessage> TakePushMessages(const std::string& tokenHash, size_t max) = 0;
};

}  // namespace server
