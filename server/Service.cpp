/*
 * Carries out the server's calls: it checks the request, establishes who is calling, asks the
 * Store and shapes the JSON answer. Refusals leave as ApiError, and turning them into HTTP answers
 * is the caller's work. Session calls start with SessionAccount, whose result, not an id in the
 * request, decides which account is read or written. New tokens go to the client in plain form and
 * to the store only as hashes, so lookups by token hash it first.
 */
#include "server/Service.h"

#include <chrono>

#include "common/BackendWire.h"
#include "server/ApiError.h"
#include "server/RequestFields.h"
#include "server/Tokens.h"
#include "server/Validation.h"

namespace server {
namespace {

using namespace common::wire;
using json = nlohmann::json;

// Checks both the type and the form, so the login and push calls can hand the value to the store
// as a key.
std::string Identifier(const json& request, const char* name) {
  std::string value = RequiredString(request, name);
  if (!IsIdentifier(value, kMaxIdLength))
    throw ApiError(ErrorCode::InvalidRequest, std::string("\"") + name + "\" must be 1 to " +
                                                  std::to_string(kMaxIdLength) +
                                                  " letters, digits or . _ : -");
  return value;
}

// Descriptive text is optional: a missing or null member becomes an empty string instead of an
// error.
std::string DeviceText(const json& request, const char* name) {
  std::string value = OptionalString(request, name).value_or("");
  if (!IsPlainText(value, kMaxDeviceTextLength))
    throw ApiError(ErrorCode::InvalidRequest, std::string("\"") + name +
                                                  "\" must be plain text of at most " +
                                                  std::to_string(kMaxDeviceTextLength) + " bytes");
  return value;
}

// Builds the whole change set before anything is written, so one bad key or value refuses the
// request with the store untouched. In the result an empty optional means delete.
std::map<std::string, std::optional<std::string>> UserDataEntries(const json& request) {
  const json& data = RequiredMember(request, "data", json::value_t::object);
  if (data.empty() || data.size() > kMaxUserDataKeysPerWrite)
    throw ApiError(ErrorCode::InvalidUserData,
                   "a write holds 1 to " + std::to_string(kMaxUserDataKeysPerWrite) + " keys");
  std::map<std::string, std::optional<std::string>> entries;
  for (const auto& [key, value] : data.items()) {
    if (!IsKeyName(key, kMaxUserDataKeyLength))
      throw ApiError(
          ErrorCode::InvalidUserData,
          "keys are 1 to " + std::to_string(kMaxUserDataKeyLength) + " letters, digits or . _ -");
    // Null and the empty string differ: {"a": null} deletes a, while {"a": ""} stores an empty
    // value.
    if (value.is_null()) {
      entries[key] = std::nullopt;
      continue;
    }
    if (!value.is_string())
      throw ApiError(ErrorCode::InvalidUserData, "values are strings, or null to delete");
    const auto& text = value.get_ref<const std::string&>();
    if (text.size() > kMaxUserDataValueBytes)
      throw ApiError(ErrorCode::InvalidUserData,
                     "a value holds at most " + std::to_string(kMaxUserDataValueBytes) + " bytes");
    entries[key] = text;
  }
  return entries;
}

}  // namespace

Service::Service(Store& store, ServiceConfig config, Clock clock)
    : store_(store), config_(std::move(config)), clock_(std::move(clock)) {}

// Microseconds since the epoch. A clock passed to the constructor in its place has to count in the
// same unit.
int64_t Service::SystemClock() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A custom login has no device details, so those two fields stay empty.
json Service::LoginCustom(const json& request) {
  return Login(request, {kProviderCustom, Identifier(request, "customId"), "", ""});
}

json Service::LoginAndroid(const json& request) {
  return Login(request, {kProviderAndroid, Identifier(request, "deviceId"),
                         DeviceText(request, "deviceName"), DeviceText(request, "os")});
}

// The model goes into the field that LoginAndroid fills with the device name.
json Service::LoginIos(const json& request) {
  return Login(request, {kProviderIos, Identifier(request, "deviceId"),
                         DeviceText(request, "deviceModel"), DeviceText(request, "os")});
}

// Shared end of the three logins. The key is built by the caller first, so a malformed identifier
// is reported before a wrong title.
json Service::Login(const json& request, LoginKey key) {
  if (RequiredString(request, "titleId") != config_.titleId)
    throw ApiError(ErrorCode::InvalidTitleId, "this server does not serve that title");
  // Creating is opt-in: without the member, an unknown identifier ends in AccountNotFound.
  const bool createAccount = OptionalBool(request, "createAccount", false);
  const std::string token = RandomToken();
  // With a time of 1000 and sessionSeconds of 3600 the session expires at 4600; SessionAccount
  // accepts it at 4599 and refuses it at 4600.
  const SessionGrant grant{TokenHash(token), NowSeconds() + config_.sessionSeconds};
  // The new account id is made up front and offered to the store, which uses it only if it creates
  // an account. The id in the answer must therefore come from the outcome.
  auto outcome = store_.Login(key, createAccount, NewAccountId(), grant, NowSeconds());
  if (!outcome) throw ApiError(ErrorCode::AccountNotFound, "no account has that identifier");
  // The only place where the plain session token leaves the server; it cannot be read back from
  // the store, which holds its hash.
  return ToJson(LoginAnswer{outcome->accountId, token, outcome->created, grant.expiresAt});
}

// Turns a session token into its account or throws, so code after the call can rely on a live
// session.
std::string Service::SessionAccount(const std::string& sessionToken) {
  if (sessionToken.empty())
    throw ApiError(ErrorCode::NotAuthenticated, std::string("the call needs ") + kSessionHeader);
  // Anything that is not one of our tokens is unknown; no need to hash it.
  if (sessionToken.size() != 64 || !IsIdentifier(sessionToken, 64))
    throw ApiError(ErrorCode::NotAuthenticated, "unknown session");
  auto session = store_.FindSession(TokenHash(sessionToken));
  if (!session) throw ApiError(ErrorCode::NotAuthenticated, "unknown session");
  // An expired session that is still stored gets its own code, which tells the client to log in
  // again rather than that its token is unknown.
  if (session->expiresAt <= NowSeconds())
    throw ApiError(ErrorCode::SessionExpired, "the session has expired; log in again");
  return session->accountId;
}

json Service::SetDisplayName(const std::string& sessionToken, const json& request) {
  const std::string account = SessionAccount(sessionToken);
  const std::string name = RequiredString(request, "displayName");
  if (!IsDisplayName(name))
    throw ApiError(ErrorCode::InvalidDisplayName,
                   "a display name is " + std::to_string(kMinDisplayNameLength) + " to " +
                       std::to_string(kMaxDisplayNameLength) +
                       " characters of plain text, not only blanks");
  store_.SetDisplayName(account, name);
  // Echoes the name exactly as stored; it is checked but not trimmed or altered.
  return {{"displayName", name}};
}

// The session is checked before the entries are looked at, so an unauthenticated caller learns
// nothing about what is wrong with its data.
json Service::UpdateUserData(const std::string& sessionToken, const json& request) {
  const std::string account = SessionAccount(sessionToken);
  const auto entries = UserDataEntries(request);
  // False means that the account would end up with too many keys. This limit covers the whole
  // account, unlike the limit per write in UserDataEntries.
  if (!store_.WriteUserData(account, entries, kMaxUserDataKeysPerAccount, NowSeconds()))
    throw ApiError(
        ErrorCode::UserDataLimitExceeded,
        "an account holds at most " + std::to_string(kMaxUserDataKeysPerAccount) + " keys");
  // Counts the entries of the request, deletions included: {"a": "1", "b": null} answers 2.
  return {{"updated", entries.size()}};
}

json Service::GetUserData(const std::string& sessionToken, const json& request) {
  const std::string account = SessionAccount(sessionToken);
  const std::string asked = OptionalString(request, "accountId").value_or("");
  // The member may be left out, or name the caller's own account; naming another account is
  // refused, not ignored.
  if (!asked.empty() && asked != account)
    throw ApiError(ErrorCode::NotAuthorized, "an account reads only its own data");
  // Starts as an object so that an account without data answers {} and not null.
  json data = json::object();
  for (const auto& [key, entry] : store_.ReadUserData(account))
    data[key] = {{"value", entry.value}, {"lastUpdated", entry.updatedAt}};
  return {{"accountId", account}, {"data", std::move(data)}};
}

json Service::UpdateStatistics(const std::string& sessionToken, const json& request) {
  const std::string account = SessionAccount(sessionToken);
  const json& statistics = RequiredMember(request, "statistics", json::value_t::array);
  if (statistics.empty() || statistics.size() > kMaxStatisticsPerUpdate)
    throw ApiError(
        ErrorCode::InvalidStatistic,
        "an update holds 1 to " + std::to_string(kMaxStatisticsPerUpdate) + " statistics");
  struct Update {
    std::string name;
    int32_t value, version;
  };
  // Collects all updates before storing the first, so a malformed entry late in the list is
  // refused before any score changes.
  std::vector<Update> updates;
  for (const json& statistic : statistics) {
    if (!statistic.is_object())
      throw ApiError(ErrorCode::InvalidStatistic, "each statistic is an object");
    // The version may be omitted and is then 0. The value may be negative; the version may not.
    Update update{RequiredString(statistic, "name"), RequiredInt32(statistic, "value"),
                  OptionalInt32(statistic, "version", 0)};
    if (!IsKeyName(update.name, kMaxStatisticNameLength) || update.version < 0)
      throw ApiError(ErrorCode::InvalidStatistic,
                     "a statistic has a name of letters, digits or . _ - and a version >= 0");
    updates.push_back(std::move(update));
  }
  // Passes clock_() itself, in microseconds when SystemClock is used, whereas the other store
  // calls get NowSeconds(). The two units must not be mixed when these times are compared.
  for (const Update& update : updates)
    if (store_.UpdateStatistic(account, update.name, update.value, update.version, clock_()) ==
        StatisticOutcome::VersionClosed)
      throw ApiError(ErrorCode::StatisticVersionClosed, "statistic \"" + update.name +
                                                            "\" has moved past version " +
                                                            std::to_string(update.version));
  return {{"updated", updates.size()}};
}

json Service::GetLeaderboard(const std::string& sessionToken, const json& request) {
  // Called for its refusal only: the board is the same for every account, but reading it takes a
  // valid session.
  SessionAccount(sessionToken);
  const std::string statistic = RequiredString(request, "statistic");
  const int32_t start = OptionalInt32(request, "start", 0);
  // Asking for nothing gives the largest page. A larger max is refused below rather than cut down.
  const int32_t max = OptionalInt32(request, "max", kMaxLeaderboardEntries);
  if (!IsKeyName(statistic, kMaxStatisticNameLength))
    throw ApiError(ErrorCode::InvalidStatistic, "no such statistic name");
  if (start < 0 || max < 1 || max > kMaxLeaderboardEntries)
    throw ApiError(ErrorCode::InvalidRequest,
                   "\"start\" is >= 0 and \"max\" 1 to " + std::to_string(kMaxLeaderboardEntries));
  json entries = json::array();
  // Positions count from zero over the whole board, not the page: with start 20, three rows get
  // 20, 21 and 22.
  int32_t position = start;
  for (const LeaderboardRow& row : store_.Leaderboard(statistic, start, max))
    entries.push_back(ToJson(
        LeaderboardEntry{row.displayName, row.accountId, position++, row.value, row.origination}));
  return {{"statistic", statistic}, {"entries", std::move(entries)}};
}

// Needs no session. Each call makes a new token, and the client must keep it, because only its
// hash is stored.
json Service::RegisterPush(const json& request) {
  const std::string device = Identifier(request, "deviceId");
  const std::string token = RandomToken();
  store_.RegisterPushDevice(TokenHash(token), device, NowSeconds());
  return {{"pushToken", token}};
}

// Whoever holds the push token may collect the messages; no account is involved.
json Service::TakePushMessages(const std::string& pushToken) {
  const std::string hash = TokenHash(pushToken);
  // Asked separately so that a known token with nothing waiting gets an empty list, while an
  // unknown one gets an error.
  if (pushToken.empty() || !store_.PushTokenKnown(hash))
    throw ApiError(ErrorCode::PushTokenUnknown, "unknown push token");
  json messages = json::array();
  // The limit equals the one OperatorPush queues against, so one call can empty a full queue.
  for (const PushMessage& message : store_.TakePushMessages(hash, kMaxPendingPushMessages))
    messages.push_back({{"sender", message.sender}, {"body", message.body}});
  return {{"messages", std::move(messages)}};
}

json Service::OperatorPush(const std::string& operatorToken, const json& request) {
  // Without a configured token the call is switched off. The first test matters because a request
  // without the header arrives with an empty token, which would otherwise equal the empty setting.
  if (config_.operatorToken.empty() || !SameSecret(operatorToken, config_.operatorToken))
    throw ApiError(ErrorCode::NotAuthorized, std::string("the call needs ") + kOperatorHeader);
  const std::string sender = RequiredString(request, "sender");
  const std::string body = RequiredString(request, "body");
  if (sender.empty() || !IsPlainText(sender, kMaxPushSenderLength) ||
      body.size() > kMaxPushBodyBytes)
    throw ApiError(ErrorCode::InvalidPushMessage, "a message has a sender of plain text (at most " +
                                                      std::to_string(kMaxPushSenderLength) +
                                                      " bytes) and a body of at most " +
                                                      std::to_string(kMaxPushBodyBytes) + " bytes");
  std::vector<std::string> hashes;
  // A pushToken takes precedence and deviceId is then not read. Otherwise the message goes to
  // every token the store lists for the device; those are hashes already and must not be hashed
  // again.
  if (auto token = OptionalString(request, "pushToken"))
    hashes.push_back(TokenHash(*token));
  else
    hashes = store_.PushTokensOfDevice(Identifier(request, "deviceId"));
  size_t queued = 0;
  for (const std::string& hash : hashes) {
    switch (store_.QueuePush(hash, sender, body, kMaxPendingPushMessages, NowSeconds())) {
      case PushOutcome::Queued:
        ++queued;
        break;
      case PushOutcome::QueueFull:
        throw ApiError(ErrorCode::PushQueueFull, "the device has too many waiting messages");
      // Passed over so that one stale token does not stop delivery to the others: of two tokens
      // with one unknown, the answer is 1 queued.
      case PushOutcome::UnknownToken:
        break;
    }
  }
  // Covers both an unknown pushToken and a device with no registered tokens, where the loop does
  // not run at all.
  if (queued == 0) throw ApiError(ErrorCode::PushTokenUnknown, "no device has that token");
  return {{"queued", queued}};
}

}  // namespace server
