/*
 * Runs each store call as SQL inside one transaction on a borrowed connection. The public methods
 * pass a lambda to Pool::Transact, which borrows or opens a connection, runs the lambda, commits
 * and puts the connection back. A lambda that returns normally is committed even when its result
 * is a refusal such as QueueFull; to undo its writes it has to throw. Callers see database
 * failures as StoreError, and Refused stays within this code.
 */
#include "server/PostgresStore.h"

#include <pqxx/pqxx>

#include <mutex>
#include <optional>

#include "server/Statements.h"

namespace server {
namespace {

// Servers starting together must not create the tables twice at once.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(7041981)";

// Thrown by a transaction's own code to roll back on purpose. It has no std::exception base, so
// Transact's general handler cannot turn it into a StoreError.
struct Refused {};

// Takes the caller's transaction so that Login can look again after a lost insert and stay within
// the same unit of work.
std::optional<std::string> FindLoginAccount(pqxx::work& tx, const LoginKey& key) {
  const pqxx::result found = tx.exec_params(sql::kFindLogin, key.provider, key.key);
  if (found.empty()) return std::nullopt;
  return found[0][0].as<std::string>();
}

}  // namespace

// Keeps connections for reuse across threads. There is no upper bound: a call that finds none idle
// opens its own, so the pool grows to the largest number of calls that ran at once.
class PostgresStore::Pool {
 public:
  explicit Pool(std::string url) : url_(std::move(url)) {}

  // Runs `work` in one transaction and commits it; any failure is a StoreError.
  template <class Result, class Work>
  Result Transact(Work work) {
    // Declared outside the try block so that the handlers can still decide whether the connection
    // goes back to the pool.
    std::unique_ptr<pqxx::connection> connection;
    try {
      connection = Borrow();
      // Wrapped in an optional because the result exists only once the work has run. When Result
      // is itself an optional, as in Login, an empty answer is still a result: the outer optional
      // is filled and the inner one is empty.
      std::optional<Result> result;
      {
        // The inner scope ends the transaction before Return. Otherwise another thread could
        // borrow a connection that still has a transaction open on it.
        pqxx::work tx(*connection);
        result.emplace(work(tx));
        tx.commit();
      }
      Return(std::move(connection));
      return std::move(*result);
    } catch (const Refused&) {
      // Rolled back when the transaction left its scope; the connection is sound.
      if (connection) Return(std::move(connection));
      // Rethrown unchanged so that the calling method can translate it, as WriteUserData does into
      // false.
      throw;
    } catch (const pqxx::broken_connection& e) {
      // The connection is not returned here; it is closed as the unique_ptr goes out of scope, and
      // a later call opens a new one if none is idle.
      throw StoreError(std::string("postgresql connection: ") + e.what());
    } catch (const std::exception& e) {
      // A failed statement: the connection is usable again once its transaction is gone.
      if (connection && connection->is_open()) Return(std::move(connection));
      throw StoreError(std::string("postgresql: ") + e.what());
    }
  }

 private:
  std::unique_ptr<pqxx::connection> Borrow() {
    {
      std::lock_guard lock(mutex_);
      if (!idle_.empty()) {
        auto connection = std::move(idle_.back());
        idle_.pop_back();
        return connection;
      }
    }
    // Connecting happens outside the lock, so a slow or unreachable database does not hold up
    // threads that are returning or borrowing idle connections.
    return std::make_unique<pqxx::connection>(url_);
  }
  void Return(std::unique_ptr<pqxx::connection> connection) {
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(connection));
  }

  std::string url_;
  // Guards idle_ only. A borrowed connection belongs to one call and needs no lock.
  std::mutex mutex_;
  std::vector<std::unique_ptr<pqxx::connection>> idle_;
};

PostgresStore::PostgresStore(std::string url) : pool_(std::make_unique<Pool>(std::move(url))) {
  pool_->Transact<bool>([](pqxx::work& tx) {
    // The lock lasts until this transaction ends, so a second server starting up waits here until
    // the first has committed the tables. It must come before the schema statement.
    tx.exec(kSchemaLock);
    tx.exec(sql::Schema("BIGSERIAL PRIMARY KEY"));
    return true;
  });
}

// Defined here, where Pool is complete; the header only declares Pool, and unique_ptr needs the
// full type to delete it.
PostgresStore::~PostgresStore() = default;

// Finds or creates the account and opens the session in one transaction, so a failure part way
// leaves neither an account without its login nor a session without its account.
std::optional<LoginOutcome> PostgresStore::Login(const LoginKey& key, bool createAccount,
                                                 const std::string& newAccountId,
                                                 const SessionGrant& session, int64_t now) {
  return pool_->Transact<std::optional<LoginOutcome>>(
      [&](pqxx::work& tx) -> std::optional<LoginOutcome> {
        LoginOutcome outcome;
        if (auto existing = FindLoginAccount(tx, key)) {
          outcome.accountId = *existing;
          tx.exec_params(sql::kUpdateLoginDevice, key.provider, key.key, key.deviceName, key.os);
        } else {
          // Returns before any write, so an unknown identifier without createAccount leaves no
          // trace.
          if (!createAccount) return std::nullopt;
          tx.exec_params(sql::kInsertAccount, newAccountId, key.provider, now);
          const pqxx::result inserted = tx.exec_params(sql::kInsertLogin, key.provider, key.key,
                                                       newAccountId, key.deviceName, key.os);
          // Fewer than one affected row means that the login row already existed, though the
          // search above did not see it.
          if (inserted.affected_rows() == 1) {
            outcome = {newAccountId, true};
          } else {
            // Another server created the account meanwhile: use that one.
            tx.exec_params(sql::kDeleteAccount, newAccountId);
            // If the other login cannot be found after all, value() throws and Transact reports it
            // as a StoreError, rolling everything back.
            outcome.accountId = FindLoginAccount(tx, key).value();
          }
        }
        tx.exec_params(sql::kDeleteExpiredSessions, now);
        tx.exec_params(sql::kInsertSession, session.tokenHash, outcome.accountId,
                       session.expiresAt);
        return outcome;
      });
}

std::optional<Store::SessionState> PostgresStore::FindSession(const std::string& tokenHash) {
  return pool_->Transact<std::optional<SessionState>>(
      [&](pqxx::work& tx) -> std::optional<SessionState> {
        const pqxx::result found = tx.exec_params(sql::kFindSession, tokenHash);
        if (found.empty()) return std::nullopt;
        // Expiry is not judged here; the caller compares the returned time with its own clock.
        return SessionState{found[0][0].as<std::string>(), found[0][1].as<int64_t>()};
      });
}

void PostgresStore::SetDisplayName(const std::string& accountId, const std::string& displayName) {
  pool_->Transact<bool>([&](pqxx::work& tx) {
    tx.exec_params(sql::kSetDisplayName, accountId, displayName);
    return true;
  });
}

bool PostgresStore::WriteUserData(const std::string& accountId,
                                  const std::map<std::string, std::optional<std::string>>& entries,
                                  size_t maxKeys, int64_t now) {
  try {
    return pool_->Transact<bool>([&](pqxx::work& tx) {
      for (const auto& [key, value] : entries) {
        if (value)
          tx.exec_params(sql::kUpsertUserData, accountId, key, *value, now);
        else
          tx.exec_params(sql::kDeleteUserData, accountId, key);
      }
      // Counted after the changes, so a write that deletes keys makes room for the ones it adds.
      // With maxKeys 10 and 10 keys stored, deleting one and adding another counts 10 and passes;
      // only adding one counts 11 and is rolled back whole.
      const pqxx::result count = tx.exec_params(sql::kCountUserData, accountId);
      if (count[0][0].as<int64_t>() > static_cast<int64_t>(maxKeys)) throw Refused{};
      return true;
    });
  } catch (const Refused&) {
    return false;
  }
}

std::map<std::string, StoredEntry> PostgresStore::ReadUserData(const std::string& accountId) {
  return pool_->Transact<std::map<std::string, StoredEntry>>([&](pqxx::work& tx) {
    std::map<std::string, StoredEntry> out;
    for (const auto& row : tx.exec_params(sql::kReadUserData, accountId))
      out[row[0].as<std::string>()] = {row[1].as<std::string>(), row[2].as<int64_t>()};
    return out;
  });
}

StatisticOutcome PostgresStore::UpdateStatistic(const std::string& accountId,
                                                const std::string& name, int32_t value,
                                                int32_t version, int64_t now) {
  return pool_->Transact<StatisticOutcome>([&](pqxx::work& tx) {
    tx.exec_params(sql::kOpenStatistic, name, version);
    tx.exec_params(sql::kRaiseStatisticVersion, name, version);
    const pqxx::result current = tx.exec_params(sql::kStatisticVersion, name);
    // The version is read back after the two statements above. If 5 is stored and the request says
    // 4, the score is not written and the answer is VersionClosed; an equal version goes on to the
    // upsert.
    if (!current.empty() && current[0][0].as<int32_t>() > version)
      return StatisticOutcome::VersionClosed;
    tx.exec_params(sql::kUpsertStatistic, accountId, name, version, value, now);
    return StatisticOutcome::Updated;
  });
}

std::vector<LeaderboardRow> PostgresStore::Leaderboard(const std::string& name, int32_t start,
                                                       int32_t count) {
  return pool_->Transact<std::vector<LeaderboardRow>>([&](pqxx::work& tx) {
    std::vector<LeaderboardRow> rows;
    // The statement takes count before start, the reverse of this method's arguments.
    for (const auto& row : tx.exec_params(sql::kLeaderboard, name, count, start)) {
      std::optional<std::string> displayName;
      // An account need not have a display name; converting a null column to a string would throw.
      if (!row[2].is_null()) displayName = row[2].as<std::string>();
      rows.push_back(
          {displayName, row[0].as<std::string>(), row[1].as<int32_t>(), row[3].as<std::string>()});
    }
    return rows;
  });
}

void PostgresStore::RegisterPushDevice(const std::string& tokenHash, const std::string& deviceId,
                                       int64_t now) {
  pool_->Transact<bool>([&](pqxx::work& tx) {
    tx.exec_params(sql::kRegisterPushDevice, tokenHash, deviceId, now);
    return true;
  });
}

bool PostgresStore::PushTokenKnown(const std::string& tokenHash) {
  return pool_->Transact<bool>([&](pqxx::work& tx) {
    return tx.exec_params(sql::kPushTokenKnown, tokenHash)[0][0].as<int64_t>() > 0;
  });
}

PushOutcome PostgresStore::QueuePush(const std::string& tokenHash, const std::string& sender,
                                     const std::string& body, size_t maxPending, int64_t now) {
  return pool_->Transact<PushOutcome>([&](pqxx::work& tx) {
    // Reads the first cell without testing for an empty result, so the statement must give a row
    // for an unknown hash too, with 0 in it.
    if (tx.exec_params(sql::kPushTokenKnown, tokenHash)[0][0].as<int64_t>() == 0)
      return PushOutcome::UnknownToken;
    // Uses >= because the new message is not yet counted: with maxPending 3 and 3 waiting, a
    // fourth is refused.
    if (tx.exec_params(sql::kCountPending, tokenHash)[0][0].as<int64_t>() >=
        static_cast<int64_t>(maxPending))
      return PushOutcome::QueueFull;
    tx.exec_params(sql::kQueuePush, tokenHash, sender, body, now);
    return PushOutcome::Queued;
  });
}

std::vector<std::string> PostgresStore::PushTokensOfDevice(const std::string& deviceId) {
  return pool_->Transact<std::vector<std::string>>([&](pqxx::work& tx) {
    std::vector<std::string> out;
    for (const auto& row : tx.exec_params(sql::kPushTokensOfDevice, deviceId))
      out.push_back(row[0].as<std::string>());
    return out;
  });
}

std::vector<PushMessage> PostgresStore::TakePushMessages(const std::string& tokenHash, size_t max) {
  return pool_->Transact<std::vector<PushMessage>>([&](pqxx::work& tx) {
    std::vector<PushMessage> out;
    for (const auto& row : tx.exec_params(sql::kPendingPush, tokenHash, static_cast<int64_t>(max)))
      out.push_back({row[0].as<int64_t>(), row[1].as<std::string>(), row[2].as<std::string>()});
    // Runs in the same transaction as the read, so if it fails no messages are returned and none
    // are marked. Only the last row's id is passed, which makes the row order of kPendingPush
    // matter.
    if (!out.empty()) tx.exec_params(sql::kDeliveredPush, tokenHash, out.back().id);
    return out;
  });
}

}  // namespace server
