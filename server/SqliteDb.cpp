/*
 * Wraps one SQLite connection and the statements prepared on it. Prepare turns SQL text into a
 * cached statement and lends it out as a SqliteStatement; the caller binds, steps and reads
 * through that, and its destructor readies the statement for the next loan. A failed open,
 * prepare, bind or step throws StoreError with SQLite's own message.
 */
#include "server/SqliteDb.h"

#include <regex>

#include "server/Store.h"

namespace server {
namespace {

// SQLite reads $1 as a parameter named "$1", numbered by first appearance; ?1 is number 1.
std::string NumberedForSqlite(const char* sql) {
  static const std::regex kDollar(R"(\$([0-9]+))");
  // In the replacement, $1 is the regex's first group, the digits: "$12" becomes "?12". Without
  // this, "b = $2 AND a = $1" would number $2 as 1 and swap the two values.
  return std::regex_replace(sql, kDollar, "?$1");
}

}  // namespace

SqliteStatement::~SqliteStatement() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK)
    db_.Fail("bind");
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t number) {
  if (sqlite3_bind_int64(statement_, index, number) != SQLITE_OK) db_.Fail("bind");
  return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
  if (sqlite3_bind_null(statement_, index) != SQLITE_OK) db_.Fail("bind");
  return *this;
}

bool SqliteStatement::Step() {
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  db_.Fail("step");
}

void SqliteStatement::Run() {
  while (Step()) {
  }
}

std::string SqliteStatement::Text(int column) const {
  // Ask for the text before the byte count: the first call may convert the value, and the count
  // then fits the converted form.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column)))
              : std::string();
}

std::optional<std::string> SqliteStatement::OptionalText(int column) const {
  if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
  return Text(column);
}

int64_t SqliteStatement::Integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

SqliteDb::SqliteDb(const std::filesystem::path& file) {
  const int rc =
      sqlite3_open_v2(file.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a handle even when the open fails; it must be closed, after its
    // message is copied.
    std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("cannot open " + file.string() + ": " + message);
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 5000);
  try {
    Exec("PRAGMA journal_mode = WAL");
    Exec("PRAGMA synchronous = FULL");
  } catch (...) {
    // A constructor that throws gets no destructor call, so the connection is closed here.
    sqlite3_close(db_);
    throw;
  }
}

SqliteDb::~SqliteDb() {
  // sqlite3_close refuses to close while statements are unfinalized, so these go first.
  for (auto& [sql, statement] : cache_) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

void SqliteDb::Exec(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : sqlite3_errmsg(db_);
    sqlite3_free(error);
    throw StoreError("sqlite: " + message);
  }
}

SqliteStatement SqliteDb::Prepare(const char* sql) {
  // The key is the pointer, not the text, so `sql` must point to text that stays in place and
  // unchanged.
  auto found = cache_.find(sql);
  if (found == cache_.end()) {
    sqlite3_stmt* statement = nullptr;
    const std::string text = NumberedForSqlite(sql);
    if (sqlite3_prepare_v3(db_, text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK)
      Fail("prepare");
    found = cache_.emplace(sql, statement).first;
  }
  return SqliteStatement(found->second, *this);
}

int64_t SqliteDb::Changes() const {
  // Counts the rows of the connection's latest finished INSERT, UPDATE or DELETE, so ask before
  // another runs.
  return sqlite3_changes64(db_);
}

int SqliteStatement::Changes() const {
  return static_cast<int>(db_.Changes());
}

void SqliteDb::Fail(std::string_view what) const {
  throw StoreError("sqlite " + std::string(what) + ": " + sqlite3_errmsg(db_));
}

}  // namespace server
