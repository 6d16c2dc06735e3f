#pragma once
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// What farmday-server and its clients say to each other: every call is JSON over HTTP. A failed
// call answers with a non-2xx status and {"error": {"code": NAME, "message": TEXT}}.
// docs/server-api.md describes each call.
namespace common::wire {

// Calls without a session.
inline constexpr const char* kLoginCustom = "/v1/login/custom";
inline constexpr const char* kLoginAndroid = "/v1/login/android";
inline constexpr const char* kLoginIos = "/v1/login/ios";
inline constexpr const char* kHealth = "/v1/health";
inline constexpr const char* kAdsConfig = "/v1/ads/config";
inline constexpr const char* kCampaignPicture = "/v1/ads/campaign-picture";
inline constexpr const char* kPushStatus = "/v1/push/status";
inline constexpr const char* kPushRegister = "/v1/push/register";
inline constexpr const char* kPushMessages = "/v1/push/messages";  // with the push token header
// Calls of a logged-in account (session header).
inline constexpr const char* kDisplayName = "/v1/account/display-name";
inline constexpr const char* kUserDataUpdate = "/v1/account/user-data/update";
inline constexpr const char* kUserDataGet = "/v1/account/user-data/get";
inline constexpr const char* kStatisticsUpdate = "/v1/account/statistics/update";
inline constexpr const char* kLeaderboard = "/v1/leaderboard/get";
// Operator calls (operator token header).
inline constexpr const char* kOperatorPush = "/v1/operator/push";

inline constexpr const char* kSessionHeader = "X-Session-Token";
inline constexpr const char* kPushTokenHeader = "X-Push-Token";
inline constexpr const char* kOperatorHeader = "X-Operator-Token";

// Login providers, as the leaderboard's origination reports them.
inline constexpr const char* kProviderCustom = "Custom";
inline constexpr const char* kProviderAndroid = "Android";
inline constexpr const char* kProviderIos = "IOS";

// Limits the server enforces (and the client checks before sending what it can).
inline constexpr size_t kMaxRequestBytes = 64 * 1024;
inline constexpr size_t kMaxAnswerBytes = 1024 * 1024;
inline constexpr int kMaxJsonDepth = 8;              // the top-level object counts 1
inline constexpr size_t kMaxIdLength = 128;          // titles, custom and device identifiers
inline constexpr size_t kMaxDeviceTextLength = 128;  // device names, operating systems
inline constexpr size_t kMinDisplayNameLength = 3;   // in characters
inline constexpr size_t kMaxDisplayNameLength = 25;
inline constexpr size_t kMaxUserDataKeyLength = 64;
inline constexpr size_t kMaxUserDataValueBytes = 16 * 1024;
inline constexpr size_t kMaxUserDataKeysPerWrite = 10;
inline constexpr size_t kMaxUserDataKeysPerAccount = 50;
inline constexpr size_t kMaxStatisticNameLength = 64;
inline constexpr size_t kMaxStatisticsPerUpdate = 10;
inline constexpr int kMaxLeaderboardEntries = 100;
inline constexpr size_t kMaxPushSenderLength = 128;
inline constexpr size_t kMaxPushBodyBytes = 4 * 1024;
inline constexpr size_t kMaxPendingPushMessages = 100;

enum class ErrorCode {
  InvalidRequest,
  RequestTooLarge,
  InvalidTitleId,
  AccountNotFound,
  NotAuthenticated,
  SessionExpired,
  NotAuthorized,
  InvalidDisplayName,
  InvalidUserData,
  UserDataLimitExceeded,
  InvalidStatistic,
  StatisticVersionClosed,
  InvalidPushMessage,
  PushTokenUnknown,
  PushQueueFull,
  NotFound,
  StoreUnavailable,
  ServerError,
};

std::string_view ErrorCodeName(ErrorCode code);
std::optional<ErrorCode> ErrorCodeFromName(std::string_view name);
int HttpStatusOf(ErrorCode code);
nlohmann::json ErrorBody(ErrorCode code, std::string_view message);

struct LoginAnswer {
  std::string accountId;
  std::string sessionToken;
  bool newlyCreated = false;
  int64_t sessionExpiresAt = 0;  // seconds since the epoch
};
nlohmann::json ToJson(const LoginAnswer& answer);
LoginAnswer LoginAnswerFromJson(const nlohmann::json& body);  // throws on a wrong shape

struct LeaderboardEntry {
  std::optional<std::string> displayName;
  std::string accountId;
  int32_t position = 0;
  int32_t value = 0;
  std::string origination;
};
nlohmann::json ToJson(const LeaderboardEntry& entry);
LeaderboardEntry LeaderboardEntryFromJson(const nlohmann::json& body);  // throws on a wrong shape

}  // namespace common::wire
