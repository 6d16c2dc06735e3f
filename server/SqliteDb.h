#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class SqliteDb;

// A prepared statement of SqliteDb's cache: bind, step, read, then reset for the next use.
class SqliteStatement {
 public:
  explicit SqliteStatement(sqlite3_stmt* statement, SqliteDb& db)
      : statement_(statement), db_(db) {}
  ~SqliteStatement();  // resets the statement and clears its bindings
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  SqliteStatement& Bind(int index, std::string_view text);
  SqliteStatement& Bind(int index, int64_t number);
  SqliteStatement& BindNull(int index);
  // True while a row is there; throws StoreError on failure.
  bool Step();
  void Run();  // steps to the end
  int Changes() const;

  std::string Text(int column) const;
  std::optional<std::string> OptionalText(int column) const;
  int64_t Integer(int column) const;

 private:
  sqlite3_stmt* statement_;
  SqliteDb& db_;
};

// One SQLite connection in WAL mode with synchronous FULL: a committed transaction is on disk.
// Statements are prepared once and kept. Used by one thread at a time.
class SqliteDb {
 public:
  explicit SqliteDb(const std::filesystem::path& file);
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  void Exec(const std::string& sql);
  // `sql` uses numbered parameters ($1, $2, ...), as the shared statements do.
  SqliteStatement Prepare(const char* sql);
  int64_t Changes() const;

  [[noreturn]] void Fail(std::string_view what) const;

 private:
  sqlite3* db_ = nullptr;
  std::map<const char*, sqlite3_stmt*> cache_;
};

}  // namespace server
