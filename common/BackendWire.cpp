/*
 * Turns error codes, login answers and leaderboard entries into the JSON that crosses the wire,
 * and reads them back. One constant table ties an error code to its name and HTTP status, and the
 * lookups in both directions scan it, so names written and names read cannot drift apart. The
 * readers fetch each mandatory field through one checked helper that throws when the field is
 * missing or cannot be converted, so a caller gets a filled struct or an exception, never half an
 * answer.
 */
#include "common/BackendWire.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace common::wire {
namespace {

struct CodeInfo {
  ErrorCode code;
  std::string_view name;
  int status;
};

// Needs a row for every ErrorCode, since a code without one is reported under the last row's name
// and status. ServerError therefore has to stay last: InfoOf falls back on it.
constexpr std::array kCodes{
    CodeInfo{ErrorCode::InvalidRequest, "InvalidRequest", 400},
    CodeInfo{ErrorCode::RequestTooLarge, "RequestTooLarge", 413},
    CodeInfo{ErrorCode::InvalidTitleId, "InvalidTitleId", 400},
    CodeInfo{ErrorCode::AccountNotFound, "AccountNotFound", 404},
    CodeInfo{ErrorCode::NotAuthenticated, "NotAuthenticated", 401},
    CodeInfo{ErrorCode::SessionExpired, "SessionExpired", 401},
    CodeInfo{ErrorCode::NotAuthorized, "NotAuthorized", 403},
    CodeInfo{ErrorCode::InvalidDisplayName, "InvalidDisplayName", 400},
    CodeInfo{ErrorCode::InvalidUserData, "InvalidUserData", 400},
    CodeInfo{ErrorCode::UserDataLimitExceeded, "UserDataLimitExceeded", 400},
    CodeInfo{ErrorCode::InvalidStatistic, "InvalidStatistic", 400},
    CodeInfo{ErrorCode::StatisticVersionClosed, "StatisticVersionClosed", 409},
    CodeInfo{ErrorCode::InvalidPushMessage, "InvalidPushMessage", 400},
    CodeInfo{ErrorCode::PushTokenUnknown, "PushTokenUnknown", 404},
    CodeInfo{ErrorCode::PushQueueFull, "PushQueueFull", 429},
    CodeInfo{ErrorCode::NotFound, "NotFound", 404},
    CodeInfo{ErrorCode::StoreUnavailable, "StoreUnavailable", 503},
    CodeInfo{ErrorCode::ServerError, "ServerError", 500},
};

const CodeInfo& InfoOf(ErrorCode code) {
  for (const CodeInfo& info : kCodes)
    if (info.code == code) return info;
  return kCodes.back();
}

// The object check comes first, so an array or a bare number gives the same invalid_argument as a
// missing key. A null, or a string where a number belongs, passes that check and throws from get()
// as a nlohmann exception instead; catch std::exception to cover both.
template <class T>
T Required(const nlohmann::json& body, const char* name) {
  if (!body.is_object() || !body.contains(name))
    throw std::invalid_argument(std::string("the answer has no \"") + name + "\"");
  return body.at(name).get<T>();
}

}  // namespace

std::string_view ErrorCodeName(ErrorCode code) {
  return InfoOf(code).name;
}

// The match is exact, case included. An unknown name gives nullopt rather than ServerError, so the
// caller can tell a code it does not know from a real server error.
std::optional<ErrorCode> ErrorCodeFromName(std::string_view name) {
  for (const CodeInfo& info : kCodes)
    if (info.name == name) return info.code;
  return std::nullopt;
}

int HttpStatusOf(ErrorCode code) {
  return InfoOf(code).status;
}

nlohmann::json ErrorBody(ErrorCode code, std::string_view message) {
  // nlohmann turns a braced list into an object when every element is a pair starting with a
  // string, so both levels here become objects and not arrays.
  return {{"error", {{"code", ErrorCodeName(code)}, {"message", message}}}};
}

nlohmann::json ToJson(const LoginAnswer& answer) {
  return {{"accountId", answer.accountId},
          {"sessionToken", answer.sessionToken},
          {"newlyCreated", answer.newlyCreated},
          {"sessionExpiresAt", answer.sessionExpiresAt}};
}

LoginAnswer LoginAnswerFromJson(const nlohmann::json& body) {
  LoginAnswer answer;
  answer.accountId = Required<std::string>(body, "accountId");
  answer.sessionToken = Required<std::string>(body, "sessionToken");
  answer.newlyCreated = Required<bool>(body, "newlyCreated");
  answer.sessionExpiresAt = Required<int64_t>(body, "sessionExpiresAt");
  return answer;
}

nlohmann::json ToJson(const LeaderboardEntry& entry) {
  nlohmann::json out = {{"accountId", entry.accountId},
                        {"position", entry.position},
                        {"value", entry.value},
                        {"origination", entry.origination}};
  // A missing name is written as null, so the key is present in every entry.
  // LeaderboardEntryFromJson takes null and an absent key alike as no name.
  out["displayName"] = entry.displayName ? nlohmann::json(*entry.displayName) : nullptr;
  return out;
}

LeaderboardEntry LeaderboardEntryFromJson(const nlohmann::json& body) {
  LeaderboardEntry entry;
  if (body.is_object() && body.contains("displayName") && !body.at("displayName").is_null())
    entry.displayName = body.at("displayName").get<std::string>();
  entry.accountId = Required<std::string>(body, "accountId");
  entry.position = Required<int32_t>(body, "position");
  entry.value = Required<int32_t>(body, "value");
  entry.origination = Required<std::string>(body, "origination");
  return entry;
}

}  // namespace common::wire
