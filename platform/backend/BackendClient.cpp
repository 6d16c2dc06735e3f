/*
 * Turns typed backend calls into HTTP POSTs with JSON bodies, and the answers back into typed
 * results. Each request method builds its JSON, the account calls after checking for a login, and
 * hands it to Call, which sends it or, when offline or without an address, queues a failure. The
 * answer returns through a single lambda that either reports a failure or passes the parsed object
 * to the method's own reply, where the parsers reject bad content by throwing. A completed login
 * stores the session token that later account calls send along, so a login has to finish before
 * they are made.
 */
#include "platform/backend/BackendClient.h"

#include <exception>

#include "common/BackendWire.h"
#include "engine/core/MainThread.h"
#include "engine/services/HttpClient.h"
#include "engine/services/JsonReader.h"

namespace platform {
namespace {

using json = nlohmann::json;
namespace wire = common::wire;

// Picks the most specific failure the response allows. HTTP 400 with the body
// {"error":{"code":"X","message":"m"}} gives code X, message m and status 400; HTTP 502 with a
// body in another form gives ServiceUnavailable and "the backend answered HTTP 502".
BackendError ErrorOf(const engine::HttpResponse& response) {
  // Status 0 means no HTTP answer came, so there is no body to look into and the transport's own
  // error text is used.
  if (response.status == 0)
    return {"ConnectionError", response.error.empty() ? "no answer" : response.error, 0};
  auto parsed = engine::ReadJson(response.body, {wire::kMaxAnswerBytes, wire::kMaxJsonDepth});
  if (parsed.value && parsed.value->is_object()) {
    // An absent key yields an empty object, which then fails the "code" test like any other
    // unusable error. The const reference keeps the returned temporary alive.
    const json& error = parsed.value->value("error", json::object());
    if (error.is_object() && error.contains("code") && error["code"].is_string())
      return {error["code"].get<std::string>(),
              error.contains("message") && error["message"].is_string()
                  ? error["message"].get<std::string>()
                  : "",
              response.status};
  }
  return {"ServiceUnavailable", "the backend answered HTTP " + std::to_string(response.status),
          response.status};
}

// Throws on an unusable answer; Call's catch turns that into an InvalidResponse failure. The
// result leaves the token out, so Login takes it from the body itself.
LoginResult LoginResultOf(const json& body) {
  const wire::LoginAnswer answer = wire::LoginAnswerFromJson(body);
  // The token goes back in a header: only a plain hex token is taken.
  const bool plainToken =
      !answer.sessionToken.empty() && answer.sessionToken.size() <= 128 &&
      answer.sessionToken.find_first_not_of("0123456789abcdef") == std::string::npos;
  // An empty token has to be refused because IsClientLoggedIn tests for just that: storing one
  // would leave the client logged out after a reported success. Uppercase hex digits and a token
  // of 129 characters are refused too.
  if (!plainToken || answer.accountId.empty())
    throw std::invalid_argument("the login answer holds no usable session");
  return {answer.accountId, answer.newlyCreated};
}

// Keeps "no data" apart from "empty data": an absent or null "data" leaves the optional empty,
// while {} gives an engaged, empty map. Any other type throws and so fails the call.
UserDataResult UserDataOf(const json& body, std::string requestText) {
  UserDataResult result;
  result.requestText = std::move(requestText);
  auto data = body.find("data");
  if (data == body.end() || data->is_null()) return result;
  if (!data->is_object()) throw std::invalid_argument("\"data\" is not an object");
  // Engaged before the loop, so that an object without keys still counts as data.
  result.data.emplace();
  // An entry of the wrong shape does not fail the answer: its key is kept, with an empty value or
  // a lastUpdated of 0 for whatever could not be read.
  for (const auto& [key, entry] : data->items()) {
    UserDataRecord record;
    if (entry.is_object() && entry.contains("value") && entry["value"].is_string())
      record.value = entry["value"].get<std::string>();
    if (entry.is_object() && entry.contains("lastUpdated") &&
        entry["lastUpdated"].is_number_integer())
      record.lastUpdated = entry["lastUpdated"].get<int64_t>();
    (*result.data)[key] = std::move(record);
  }
  return result;
}

// Follows UserDataOf's rule: an absent or null list leaves the optional empty, [] gives an engaged
// empty vector, and another type throws.
LeaderboardResult LeaderboardOf(const json& body) {
  LeaderboardResult result;
  auto entries = body.find("entries");
  if (entries == body.end() || entries->is_null()) return result;
  if (!entries->is_array()) throw std::invalid_argument("\"entries\" is not a list");
  result.entries.emplace();
  for (const json& entry : *entries) {
    const wire::LeaderboardEntry row = wire::LeaderboardEntryFromJson(entry);
    // An empty origination becomes nullopt, so callers have one form of "none" to test for.
    result.entries->push_back(
        {row.displayName, row.accountId, row.position, row.value,
         row.origination.empty() ? std::nullopt : std::optional(row.origination)});
  }
  return result;
}

}  // namespace

// Leaves out the parts that are not set. A failure made before sending has status 0 and reads
// "ConnectionError: the game is offline"; one with an answer reads "InvalidResponse (HTTP 200):
// the answer is not a JSON object".
std::string BackendError::Report() const {
  std::string report = code;
  if (httpStatus != 0) report += " (HTTP " + std::to_string(httpStatus) + ")";
  if (!message.empty()) report += ": " + message;
  return report;
}

// The HTTP client and the queue are held by reference, so both must outlive this object.
BackendClient::BackendClient(engine::HttpClient& http, engine::MainThreadQueue& mainThread,
                             BackendSettings settings)
    : http_(http), mainThread_(mainThread), settings_(std::move(settings)) {}

// Throws straight to the caller instead of going through `failed`, so account calls need a login
// check or a catch around them.
void BackendClient::RequireLogin(const char*) const {
  if (!IsClientLoggedIn()) throw BackendRefusal(kNotLoggedInMessage);
}

// Posts the failure instead of calling `failed` directly, so the caller never sees its callback
// run before its own call has returned. The flag is captured by shared pointer, since the client
// may be destroyed while the task waits.
void BackendClient::FailSoon(Failed failed, BackendError error) {
  mainThread_.Post([alive = alive_, failed = std::move(failed), error = std::move(error)] {
    if (*alive && failed) failed(error);
  });
}

// The common path of every request. Once a response is in and the client still exists, it ends in
// `reply` or `failed`; both local refusals go through FailSoon, so they arrive late as well.
void BackendClient::Call(const char* path, const json& request, bool withSession, Reply reply,
                         Failed failed) {
  if (settings_.offline)
    return FailSoon(std::move(failed), {"ConnectionError", "the game is offline"});
  if (settings_.url.empty())
    return FailSoon(std::move(failed), {"ConnectionError", "no backend address is set"});
  engine::HttpRequest http;
  http.method = "POST";
  http.url = settings_.url + path;
  http.headers = {{"Content-Type", "application/json"}};
  if (withSession) http.headers.emplace_back(wire::kSessionHeader, sessionToken_);
  // Invalid UTF-8 in a string is replaced instead of making dump throw, so odd player text cannot
  // break the call.
  http.body = request.dump(-1, ' ', false, json::error_handler_t::replace);
  http.timeoutSeconds = settings_.timeoutSeconds;
  http.maxBodyBytes = wire::kMaxAnswerBytes;
  http_.SendAsync(std::move(http), [alive = alive_, reply = std::move(reply),
                                    failed = std::move(failed)](engine::HttpResponse response) {
    // Must come before anything else: `reply` may hold a pointer to the client, as Login's does. A
    // dropped answer runs neither callback.
    if (!*alive) return;
    if (!response.ok) {
      if (failed) failed(ErrorOf(response));
      return;
    }
    auto parsed = engine::ReadJson(response.body, {wire::kMaxAnswerBytes, wire::kMaxJsonDepth});
    if (!parsed.value || !parsed.value->is_object()) {
      if (failed)
        failed({"InvalidResponse", parsed.value ? "the answer is not a JSON object" : parsed.error,
                response.status});
      return;
    }
    // The reply functions validate by throwing, and this is where their exceptions become a
    // failure carrying the exception's text and the HTTP status.
    try {
      reply(*parsed.value);
    } catch (const std::exception& e) {
      if (failed) failed({"InvalidResponse", e.what(), response.status});
    }
  });
}

// Shared by the three logins, which differ in path and fields. It sends no session header, so it
// works before any login and also while an older session is held.
void BackendClient::Login(const char* path, json request, Done<LoginResult> done, Failed failed) {
  Call(
      path, request, false,
      [this, done = std::move(done)](const json& body) {
        LoginResult result = LoginResultOf(body);  // throws before anything changes
        // Token and account are stored before `done` runs, so that `done` can make account calls
        // at once. A failed login leaves the earlier session in place.
        sessionToken_ = body["sessionToken"].get<std::string>();
        accountId_ = result.accountId;
        if (done) done(result);
      },
      std::move(failed));
}

void BackendClient::LoginWithCustomID(const std::string& titleId, const std::string& customId,
                                      bool createAccount, Done<LoginResult> done, Failed failed) {
  Login(wire::kLoginCustom,
        {{"titleId", titleId}, {"customId", customId}, {"createAccount", createAccount}},
        std::move(done), std::move(failed));
}

void BackendClient::LoginWithAndroidDeviceID(const std::string& titleId,
                                             const std::string& deviceId,
                                             const std::string& deviceName, const std::string& os,
                                             bool createAccount, Done<LoginResult> done,
                                             Failed failed) {
  Login(wire::kLoginAndroid,
        {{"titleId", titleId},
         {"deviceId", deviceId},
         {"deviceName", deviceName},
         {"os", os},
         {"createAccount", createAccount}},
        std::move(done), std::move(failed));
}

void BackendClient::LoginWithIOSDeviceID(const std::string& titleId, const std::string& deviceId,
                                         const std::string& deviceModel, const std::string& os,
                                         bool createAccount, Done<LoginResult> done,
                                         Failed failed) {
  Login(wire::kLoginIos,
        {{"titleId", titleId},
         {"deviceId", deviceId},
         {"deviceModel", deviceModel},
         {"os", os},
         {"createAccount", createAccount}},
        std::move(done), std::move(failed));
}

void BackendClient::UpdateUserTitleDisplayName(const std::string& displayName,
                                               Done<std::string> done, Failed failed) {
  RequireLogin("UpdateUserTitleDisplayName");
  Call(
      wire::kDisplayName, {{"displayName", displayName}}, true,
      [done = std::move(done)](const json& body) {
        if (done) done(body.dump(-1, ' ', false, json::error_handler_t::replace));
      },
      std::move(failed));
}

// `done` gets true for any answer that is a JSON object; its content is not looked at.
void BackendClient::UpdateUserData(const std::map<std::string, std::string>& entries,
                                   Done<bool> done, Failed failed) {
  RequireLogin("UpdateUserData");
  // Starts as an object so that an empty map is sent as {} and not as null.
  json data = json::object();
  for (const auto& [key, value] : entries) data[key] = value;
  Call(
      wire::kUserDataUpdate, {{"data", std::move(data)}}, true,
      [done = std::move(done)](const json&) {
        if (done) done(true);
      },
      std::move(failed));
}

void BackendClient::GetUserData(const std::string& accountId, Done<UserDataResult> done,
                                Failed failed) {
  RequireLogin("GetUserData");
  json request = {{"accountId", accountId}};
  // Dumped with the same arguments as in Call, so this text equals the body that is sent.
  std::string requestText = request.dump(-1, ' ', false, json::error_handler_t::replace);
  Call(
      wire::kUserDataGet, request, true,
      [done = std::move(done), requestText = std::move(requestText)](const json& body) {
        UserDataResult result = UserDataOf(body, requestText);
        if (done) done(result);
      },
      std::move(failed));
}

void BackendClient::UpdatePlayerStatistics(const std::vector<StatisticUpdate>& statistics,
                                           Done<bool> done, Failed failed) {
  RequireLogin("UpdatePlayerStatistics");
  // Starts as an array so that no statistics are sent as [] and not as null.
  json list = json::array();
  for (const StatisticUpdate& s : statistics)
    list.push_back({{"name", s.name}, {"value", s.value}, {"version", s.version}});
  Call(
      wire::kStatisticsUpdate, {{"statistics", std::move(list)}}, true,
      [done = std::move(done)](const json&) {
        if (done) done(true);
      },
      std::move(failed));
}

// The range is passed on unchecked by the client; `start` and `max` go out exactly as given.
void BackendClient::GetLeaderboard(const std::string& statistic, int32_t start, int32_t max,
                                   Done<LeaderboardResult> done, Failed failed) {
  RequireLogin("GetLeaderboard");
  Call(
      wire::kLeaderboard, {{"statistic", statistic}, {"start", start}, {"max", max}}, true,
      [done = std::move(done)](const json& body) {
        LeaderboardResult result = LeaderboardOf(body);
        if (done) done(result);
      },
      std::move(failed));
}

}  // namespace platform
