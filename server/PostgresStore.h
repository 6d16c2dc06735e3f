#pragma once
#include <memory>
#include <string>
#include <vector>

#include "server/Store.h"

namespace server {

// The store for more than one machine: a PostgreSQL database that any number of farmday-server
// processes share. Each call is one transaction on a pooled connection; PostgreSQL's own commit
// makes it durable.
class PostgresStore : public Store {
 public:
  // `url`: postgresql://user@host:port/database (a libpq connection string).
  explicit PostgresStore(std::string url);
  ~PostgresStore() override;

  std::optional<LoginOutcome> Login(const LoginKey& key, bool createAccount,
                                    const std::string& newAccountId, const SessionGrant& session,
                                    int64_t now) override;
  std::optional<SessionState> FindSession(const std::string& tokenHash) override;
  void SetDisplayName(const std::string& accountId, const std::string& displayName) override;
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
  class Pool;  // idle connections, opened on demand
  std::unique_ptr<Pool> pool_;
};

}  // namespace server
