/*
 * Declares a store whose methods may be called from several threads at once. Changes queue up in
 * the writer, which runs them in one transaction after another; reads each take an idle
 * connection, or open a new one, and so do not wait for writes. The two sides share only the
 * database file, and a read begun after a write has returned sees that write.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "server/SqliteDb.h"
#include "server/SqliteWriter.h"
#include "server/Store.h"

namespace server {

// The embedded store: one SQLite file (WAL, synchronous FULL) in the data folder. Writes go
// through group commit on one writing connection; reads use a pool of reading connections.
class SqliteStore : public Store {
 public:
  static constexpr const char* kFileName = "farmday.sqlite";

  explicit SqliteStore(const std::filesystem::path& dataFolder);
  ~SqliteStore() override;

  std::optional<LoginOutcome> Login(const LoginKey& key, bool createAccount,
                                    const std::string& newAccountId, const SessionGrant& session,
                                    int64_t now) override;
  std::optional<SessionState> FindSession(const std::string& tokenHash) override;
  void SetDisplayName(const std::string& accountId, const std::string& displayName) override;
  // All or nothing: false means the result would exceed `maxKeys` and none of `entries` was kept.
  // Other failures throw.
  bool WriteUserData(const std::string& accountId,
                     const std::map<std::string, std::optional<std::string>>& entries,
                     size_t maxKeys, int64_t now) override;
  std::map<std::string, StoredEntry> ReadUserData(const std::string& accountId) override;
  StatisticOutcome UpdateStatistic(const std::string& accountId, const std::string& name,
                                   int32_t value, int32_t version, int64_t now) override;
  std::vector<LeaderboardRow> Leaderboard(const std::string& name, int32_t start,
                                          int32_t count) override;
  void RegisterPushDevice(const std::string& tokenHash, const std::string& deviceId,
                          int64_t now) override;
  bool PushTokenKnown(const std::string& tokenHash) override;
  PushOutcome QueuePush(const std::string& tokenHash, const std::string& sender,
                        const std::string& body, size_t maxPending, int64_t now) override;
  std::vector<std::string> PushTokensOfDevice(const std::string& deviceId) override;
  std::vector<PushMessage> TakePushMessages(const std::string& tokenHash, size_t max) override;

 private:
  class Reader;  // a pooled reading connection, handed back when it goes
  // The Reader must go before the store does, since its destructor calls Return on it.
  Reader Borrow();
  void Return(std::unique_ptr<SqliteDb> db);

  std::filesystem::path file_;
  std::unique_ptr<SqliteWriter> writer_;
  std::mutex poolMutex_;
  // Guarded by poolMutex_; holds just the connections not lent out, the last returned being the
  // next used.
  std::vector<std::unique_ptr<SqliteDb>> idleReaders_;
};

}  // namespace server
