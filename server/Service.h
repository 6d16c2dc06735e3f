#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/Store.h"

namespace server {

struct ServiceConfig {
  std::string titleId = "FARMDAY";
  int64_t sessionSeconds = 24 * 3600;
  std::string operatorToken;  // empty: operator calls are refused
};

// What farmday-server does with each call, apart from HTTP: checks the request and the session,
// then asks the store. Requests and answers are the JSON bodies of docs/server-api.md; a
// refusal throws ApiError, a store failure StoreError. Keeps no state between calls.
class Service {
 public:
  using Clock = std::function<int64_t()>;  // microseconds since the epoch
  Service(Store& store, ServiceConfig config, Clock clock = SystemClock);

  static int64_t SystemClock();

  nlohmann::json LoginCustom(const nlohmann::json& request);
  nlohmann::json LoginAndroid(const nlohmann::json& request);
  nlohmann::json LoginIos(const nlohmann::json& request);

  // Calls of a logged-in account: `sessionToken` is the session header's value.
  nlohmann::json SetDisplayName(const std::string& sessionToken, const nlohmann::json& request);
  nlohmann::json UpdateUserData(const std::string& sessionToken, const nlohmann::json& request);
  nlohmann::json GetUserData(const std::string& sessionToken, const nlohmann::json& request);
  nlohmann::json UpdateStatistics(const std::string& sessionToken, const nlohmann::json& request);
  nlohmann::json GetLeaderboard(const std::string& sessionToken, const nlohmann::json& request);

  nlohmann::json RegisterPush(const nlohmann::json& request);
  nlohmann::json TakePushMessages(const std::string& pushToken);
  nlohmann::json OperatorPush(const std::string& operatorToken, const nlohmann::json& request);

 private:
  nlohmann::json Login(const nlohmann::json& request, LoginKey key);
  std::string SessionAccount(const std::string& sessionToken);
  int64_t NowSeconds() const { return clock_() / 1000000; }

  Store& store_;
  ServiceConfig config_;
  Clock clock_;
};

}  // namespace server
