/*
 * Builds the table definitions and holds the SQL texts for accounts, sessions, user data,
 * statistics and push messages. A number that occurs twice in one text takes a single bound value.
 * The tables declare no foreign keys, so the order of calls keeps rows consistent: an account and
 * its login go in before a session names them, and a statistic's version is opened and raised
 * before a value is stored under it.
 */
#pragma once
#include <string>

// The statements both stores run, written once with numbered parameters ($1, $2, ...). Outside
// input only ever reaches the database as a bound parameter.
namespace server::sql {

// The tables and indexes, made when missing. `autoId` is each database's own form of a 64-bit
// key that counts up by itself.
inline std::string Schema(const std::string& autoId) {
  // `autoId` is spliced in as raw SQL right after the column name `id`, so it must be a fixed
  // fragment, never outside input. IF NOT EXISTS leaves a table that is already there untouched: a
  // column added here does not reach an existing database.
  return R"(
CREATE TABLE IF NOT EXISTS accounts (
  id TEXT PRIMARY KEY, origination TEXT NOT NULL, display_name TEXT,
  created_at BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS logins (
  provider TEXT NOT NULL, provider_key TEXT NOT NULL, account_id TEXT NOT NULL,
  device_name TEXT NOT NULL, os TEXT NOT NULL, PRIMARY KEY (provider, provider_key));
CREATE TABLE IF NOT EXISTS sessions (
  token_hash TEXT PRIMARY KEY, account_id TEXT NOT NULL, expires_at BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions (expires_at);
CREATE TABLE IF NOT EXISTS user_data (
  account_id TEXT NOT NULL, data_key TEXT NOT NULL, data_value TEXT NOT NULL,
  updated_at BIGINT NOT NULL, PRIMARY KEY (account_id, data_key));
CREATE TABLE IF NOT EXISTS statistic_versions (name TEXT PRIMARY KEY, version INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS statistics (
  account_id TEXT NOT NULL, name TEXT NOT NULL, version INTEGER NOT NULL,
  value INTEGER NOT NULL, reached_at BIGINT NOT NULL, PRIMARY KEY (account_id, name));
CREATE INDEX IF NOT EXISTS statistics_ranking
  ON statistics (name, version, value DESC, reached_at, account_id);
CREATE TABLE IF NOT EXISTS push_devices (
  token_hash TEXT PRIMARY KEY, device_id TEXT NOT NULL, created_at BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS push_devices_by_device ON push_devices (device_id);
CREATE TABLE IF NOT EXISTS push_messages (
  id )" + autoId +
         R"(, token_hash TEXT NOT NULL, sender TEXT NOT NULL,
  body TEXT NOT NULL, created_at BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS push_messages_by_token ON push_messages (token_hash, id);
)";
}

inline constexpr const char* kFindLogin =
    "SELECT account_id FROM logins WHERE provider = $1 AND provider_key = $2";
inline constexpr const char* kInsertAccount =
    "INSERT INTO accounts (id, origination, created_at) VALUES ($1, $2, $3)";
// When two first logins race for one key, the later insert adds no row and raises no error. The
// affected-row count tells which happened; after zero, kFindLogin gives the account that owns the
// key.
inline constexpr const char* kInsertLogin =
    "INSERT INTO logins (provider, provider_key, account_id, device_name, os) "
    "VALUES ($1, $2, $3, $4, $5) ON CONFLICT (provider, provider_key) DO NOTHING";
// Removes the accounts row alone; logins, sessions and user data naming the account stay, as
// nothing cascades.
inline constexpr const char* kDeleteAccount = "DELETE FROM accounts WHERE id = $1";
// The last condition spares a write when both values are unchanged, so zero affected rows is a
// normal result.
inline constexpr const char* kUpdateLoginDevice =
    "UPDATE logins SET device_name = $3, os = $4 WHERE provider = $1 AND provider_key = $2 "
    "AND (device_name <> $3 OR os <> $4)";
// Each login sweeps a few expired sessions of any account, so that sessions of accounts that
// never come back do not pile up.
inline constexpr const char* kDeleteExpiredSessions =
    "DELETE FROM sessions WHERE token_hash IN "
    "(SELECT token_hash FROM sessions WHERE expires_at <= $1 LIMIT 16)";
inline constexpr const char* kInsertSession =
    "INSERT INTO sessions (token_hash, account_id, expires_at) VALUES ($1, $2, $3)";
// Returns expired sessions too until a sweep removes them, so the reader must compare `expires_at`
// with the current time. The sweep counts a session as expired from the very second in
// `expires_at`.
inline constexpr const char* kFindSession =
    "SELECT account_id, expires_at FROM sessions WHERE token_hash = $1";

inline constexpr const char* kSetDisplayName =
    "UPDATE accounts SET display_name = $2 WHERE id = $1";

inline constexpr const char* kUpsertUserData =
    "INSERT INTO user_data (account_id, data_key, data_value, updated_at) VALUES ($1, $2, $3, $4) "
    "ON CONFLICT (account_id, data_key) DO UPDATE SET data_value = excluded.data_value, "
    "updated_at = excluded.updated_at";
inline constexpr const char* kDeleteUserData =
    "DELETE FROM user_data WHERE account_id = $1 AND data_key = $2";
// Replacing a key leaves this count as it was, so a key limit is exact when counted after the
// writes and rolled back if exceeded.
inline constexpr const char* kCountUserData =
    "SELECT COUNT(*) FROM user_data WHERE account_id = $1";
inline constexpr const char* kReadUserData =
    "SELECT data_key, data_value, updated_at FROM user_data WHERE account_id = $1 "
    "ORDER BY data_key";

inline constexpr const char* kOpenStatistic =
    "INSERT INTO statistic_versions (name, version) VALUES ($1, $2) "
    "ON CONFLICT (name) DO NOTHING";
// Moves a version upward only: with 3 stored, 4 is taken and 2 changes nothing. It cannot create
// the row, so kOpenStatistic has to run first.
inline constexpr const char* kRaiseStatisticVersion =
    "UPDATE statistic_versions SET version = $2 WHERE name = $1 AND version < $2";
inline constexpr const char* kStatisticVersion =
    "SELECT version FROM statistic_versions WHERE name = $1";
// The time a value was reached moves only when the value does, so ties keep their order.
inline constexpr const char* kUpsertStatistic =
    "INSERT INTO statistics (account_id, name, version, value, reached_at) "
    "VALUES ($1, $2, $3, $4, $5) ON CONFLICT (account_id, name) DO UPDATE SET "
    "reached_at = CASE WHEN statistics.value = excluded.value AND "
    "statistics.version = excluded.version THEN statistics.reached_at "
    "ELSE excluded.reached_at END, "
    "value = excluded.value, version = excluded.version";
// Rows of older versions stay in the table but no longer match the subquery; for an unopened
// statistic it yields NULL and the result is empty. The account identifier makes the order total,
// so pages do not overlap while the data stands still. The row count is bound before the offset,
// the reverse of the arguments of Store::Leaderboard.
inline constexpr const char* kLeaderboard =
    "SELECT s.account_id, s.value, a.display_name, a.origination FROM statistics s "
    "JOIN accounts a ON a.id = s.account_id "
    "WHERE s.name = $1 AND s.version = (SELECT version FROM statistic_versions WHERE name = $1) "
    "ORDER BY s.value DESC, s.reached_at ASC, s.account_id ASC LIMIT $2 OFFSET $3";

inline constexpr const char* kRegisterPushDevice =
    "INSERT INTO push_devices (token_hash, device_id, created_at) VALUES ($1, $2, $3)";
inline constexpr const char* kPushTokenKnown =
    "SELECT COUNT(*) FROM push_devices WHERE token_hash = $1";
inline constexpr const char* kPushTokensOfDevice =
    "SELECT token_hash FROM push_devices WHERE device_id = $1 ORDER BY created_at, token_hash";
inline constexpr const char* kCountPending =
    "SELECT COUNT(*) FROM push_messages WHERE token_hash = $1";
inline constexpr const char* kQueuePush =
    "INSERT INTO push_messages (token_hash, sender, body, created_at) VALUES ($1, $2, $3, $4)";
inline constexpr const char* kPendingPush =
    "SELECT id, sender, body FROM push_messages WHERE token_hash = $1 ORDER BY id LIMIT $2";
// $2 is the last id that kPendingPush returned, which works because that batch is ordered by id.
// With 4, 7 and 9 waiting and a limit of 2, messages 4 and 7 are handed over, `id <= 7` deletes
// them, and 9 stays.
inline constexpr const char* kDeliveredPush =
    "DELETE FROM push_messages WHERE token_hash = $1 AND id <= $2";

}  // namespace server::sql
