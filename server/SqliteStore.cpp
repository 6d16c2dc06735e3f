/*
 * Carries out the store's calls as SQL on one SQLite file. A call that changes data hands a lambda
 * to the writer and blocks until the transaction holding it is committed or has failed; a call
 * that only reads borrows a pooled connection and gives it back on return. Checks that decide a
 * write run inside the same lambda as the write, so no other write can slip between them.
 */
#include "server/SqliteStore.h"

#include "server/Statements.h"

namespace server {
namespace {

// A write whose own checks fail after it has begun: rolled back to its savepoint, answered false.
struct Refused {};

// Takes the connection as an argument so that Login can look up inside its own write, where rows
// added earlier in the batch are visible.
std::optional<std::string> FindLoginAccount(SqliteDb& db, const LoginKey& key) {
  auto find = db.Prepare(sql::kFindLogin);
  find.Bind(1, key.provider).Bind(2, key.key);
  if (!find.Step()) return std::nullopt;
  return find.Text(0);
}

}  // namespace

class SqliteStore::Reader {
 public:
  Reader(SqliteStore& store, std::unique_ptr<SqliteDb> db) : store_(store), db_(std::move(db)) {}
  ~Reader() { store_.Return(std::move(db_)); }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  SqliteDb& operator*() { return *db_; }
  SqliteDb* operator->() { return db_.get(); }

 private:
  SqliteStore& store_;
  std::unique_ptr<SqliteDb> db_;
};

SqliteStore::SqliteStore(const std::filesystem::path& dataFolder) : file_(dataFolder / kFileName) {
  std::error_code error;
  std::filesystem::create_directories(dataFolder, error);
  if (error) throw StoreError("cannot create " + dataFolder.string() + ": " + error.message());
  writer_ = std::make_unique<SqliteWriter>(file_);
  // Runs at every start, and returns only once the schema is committed, so reading connections
  // opened later find the tables.
  writer_->Write([](SqliteDb& db) { db.Exec(sql::Schema("INTEGER PRIMARY KEY AUTOINCREMENT")); });
}

SqliteStore::~SqliteStore() = default;

SqliteStore::Reader SqliteStore::Borrow() {
  {
    std::lock_guard lock(poolMutex_);
    if (!idleReaders_.empty()) {
      auto db = std::move(idleReaders_.back());
      idleReaders_.pop_back();
      return Reader(*this, std::move(db));
    }
  }
  // Opened outside the lock, so a slow open does not hold up other readers. The pool has no upper
  // limit: it grows to the most reads ever under way at once.
  auto db = std::make_unique<SqliteDb>(file_);
  db->Exec("PRAGMA query_only = ON");
  return Reader(*this, std::move(db));
}

void SqliteStore::Return(std::unique_ptr<SqliteDb> db) {
  if (!db) return;
  std::lock_guard lock(poolMutex_);
  idleReaders_.push_back(std::move(db));
}

std::optional<LoginOutcome> SqliteStore::Login(const LoginKey& key, bool createAccount,
                                               const std::string& newAccountId,
                                               const SessionGrant& session, int64_t now) {
  // Look-up, account, login and session are one write: of two first logins with the same key, the
  // second finds the account the first made. Capturing by reference works because Write does not
  // return before the lambda is done.
  return writer_->Write<std::optional<LoginOutcome>>(
      [&](SqliteDb& db) -> std::optional<LoginOutcome> {
        LoginOutcome outcome;
        if (auto existing = FindLoginAccount(db, key)) {
          outcome.accountId = *existing;
          db.Prepare(sql::kUpdateLoginDevice)
              .Bind(1, key.provider)
              .Bind(2, key.key)
              .Bind(3, key.deviceName)
              .Bind(4, key.os)
              .Run();
        } else {
          // Leaves before any statement that changes data, so a refused login gets no session.
          if (!createAccount) return std::nullopt;
          db.Prepare(sql::kInsertAccount)
              .Bind(1, newAccountId)
              .Bind(2, key.provider)
              .Bind(3, now)
              .Run();
          db.Prepare(sql::kInsertLogin)
              .Bind(1, key.provider)
              .Bind(2, key.key)
              .Bind(3, newAccountId)
              .Bind(4, key.deviceName)
              .Bind(5, key.os)
              .Run();
          outcome = {newAccountId, true};
        }
        db.Prepare(sql::kDeleteExpiredSessions).Bind(1, now).Run();
        db.Prepare(sql::kInsertSession)
            .Bind(1, session.tokenHash)
            .Bind(2, outcome.accountId)
            .Bind(3, session.expiresAt)
            .Run();
        return outcome;
      });
}

std::optional<Store::SessionState> SqliteStore::FindSession(const std::string& tokenHash) {
  // Declared before the statement, so it is destroyed after it: the statement is reset before
  // another thread can borrow the connection.
  Reader db = Borrow();
  auto find = db->Prepare(sql::kFindSession);
  find.Bind(1, tokenHash);
  if (!find.Step()) return std::nullopt;
  return SessionState{find.Text(0), find.Integer(1)};
}

void SqliteStore::SetDisplayName(const std::string& accountId, const std::string& displayName) {
  writer_->Write([&](SqliteDb& db) {
    db.Prepare(sql::kSetDisplayName).Bind(1, accountId).Bind(2, displayName).Run();
  });
}

bool SqliteStore::WriteUserData(const std::string& accountId,
                                const std::map<std::string, std::optional<std::string>>& entries,
                                size_t maxKeys, int64_t now) {
  try {
    writer_->Write([&](SqliteDb& db) {
      for (const auto& [key, value] : entries) {
        // An entry without a value removes its key; an empty string is still a value and is
        // stored.
        if (value)
          db.Prepare(sql::kUpsertUserData)
              .Bind(1, accountId)
              .Bind(2, key)
              .Bind(3, *value)
              .Bind(4, now)
              .Run();
        else
          db.Prepare(sql::kDeleteUserData).Bind(1, accountId).Bind(2, key).Run();
      }
      // Counted after all entries are applied, so removals make room whatever their order. With
      // maxKeys 10 and 9 keys stored, adding two and removing one gives 10 and passes; adding two
      // alone gives 11, and the throw undoes this call's changes but not those of others in the
      // batch.
      auto count = db.Prepare(sql::kCountUserData);
      count.Bind(1, accountId);
      if (count.Step() && count.Integer(0) > static_cast<int64_t>(maxKeys)) throw Refused{};
    });
  } catch (const Refused&) {
    return false;
  }
  return true;
}

std::map<std::string, StoredEntry> SqliteStore::ReadUserData(const std::string& accountId) {
  Reader db = Borrow();
  auto read = db->Prepare(sql::kReadUserData);
  read.Bind(1, accountId);
  std::map<std::string, StoredEntry> out;
  while (read.Step()) out[read.Text(0)] = {read.Text(1), read.Integer(2)};
  return out;
}

StatisticOutcome SqliteStore::UpdateStatistic(const std::string& accountId, const std::string& name,
                                              int32_t value, int32_t version, int64_t now) {
  return writer_->Write<StatisticOutcome>([&](SqliteDb& db) {
    db.Prepare(sql::kOpenStatistic).Bind(1, name).Bind(2, version).Run();
    db.Prepare(sql::kRaiseStatisticVersion).Bind(1, name).Bind(2, version).Run();
    // Read back after the two statements above, so the test sees their effect. With 5 stored, a
    // call for version 4 ends here as VersionClosed, while one for 5 goes on to store the value.
    auto current = db.Prepare(sql::kStatisticVersion);
    current.Bind(1, name);
    if (current.Step() && current.Integer(0) > version) return StatisticOutcome::VersionClosed;
    db.Prepare(sql::kUpsertStatistic)
        .Bind(1, accountId)
        .Bind(2, name)
        .Bind(3, version)
        .Bind(4, value)
        .Bind(5, now)
        .Run();
    return StatisticOutcome::Updated;
  });
}

std::vector<LeaderboardRow> SqliteStore::Leaderboard(const std::string& name, int32_t start,
                                                     int32_t count) {
  Reader db = Borrow();
  auto read = db->Prepare(sql::kLeaderboard);
  read.Bind(1, name).Bind(2, count).Bind(3, start);
  std::vector<LeaderboardRow> rows;
  while (read.Step())
    rows.push_back(
        {read.OptionalText(2), read.Text(0), static_cast<int32_t>(read.Integer(1)), read.Text(3)});
  return rows;
}

void SqliteStore::RegisterPushDevice(const std::string& tokenHash, const std::string& deviceId,
                                     int64_t now) {
  writer_->Write([&](SqliteDb& db) {
    db.Prepare(sql::kRegisterPushDevice).Bind(1, tokenHash).Bind(2, deviceId).Bind(3, now).Run();
  });
}

bool SqliteStore::PushTokenKnown(const std::string& tokenHash) {
  Reader db = Borrow();
  auto known = db->Prepare(sql::kPushTokenKnown);
  known.Bind(1, tokenHash);
  return known.Step() && known.Integer(0) > 0;
}

PushOutcome SqliteStore::QueuePush(const std::string& tokenHash, const std::string& sender,
                                   const std::string& body, size_t maxPending, int64_t now) {
  return writer_->Write<PushOutcome>([&](SqliteDb& db) {
    auto known = db.Prepare(sql::kPushTokenKnown);
    known.Bind(1, tokenHash);
    if (!known.Step() || known.Integer(0) == 0) return PushOutcome::UnknownToken;
    auto pending = db.Prepare(sql::kCountPending);
    pending.Bind(1, tokenHash);
    // Tested before the insert, hence >=: with maxPending 50, a token with 49 waiting takes one
    // more and one with 50 is full. Nothing is written yet, so a plain return is enough and no
    // rollback is needed.
    if (pending.Step() && pending.Integer(0) >= static_cast<int64_t>(maxPending))
      return PushOutcome::QueueFull;
    db.Prepare(sql::kQueuePush).Bind(1, tokenHash).Bind(2, sender).Bind(3, body).Bind(4, now).Run();
    return PushOutcome::Queued;
  });
}

std::vector<std::string> SqliteStore::PushTokensOfDevice(const std::string& deviceId) {
  Reader db = Borrow();
  auto read = db->Prepare(sql::kPushTokensOfDevice);
  read.Bind(1, deviceId);
  std::vector<std::string> out;
  while (read.Step()) out.push_back(read.Text(0));
  return out;
}

std::vector<PushMessage> SqliteStore::TakePushMessages(const std::string& tokenHash, size_t max) {
  return writer_->Write<std::vector<PushMessage>>([&](SqliteDb& db) {
    std::vector<PushMessage> out;
    auto read = db.Prepare(sql::kPendingPush);
    read.Bind(1, tokenHash).Bind(2, static_cast<int64_t>(max));
    while (read.Step()) out.push_back({read.Integer(0), read.Text(1), read.Text(2)});
    // Only the last id read is passed on and stands for the whole batch: after ids 4, 7 and 9 it
    // is 9, so the order of the query's rows matters. An empty result must skip this, as back()
    // needs an element.
    if (!out.empty())
      db.Prepare(sql::kDeliveredPush).Bind(1, tokenHash).Bind(2, out.back().id).Run();
    return out;
  });
}

}  // namespace server
