/*
 * Carries the game's backend requests to the platform client and turns the client's results and
 * errors back into the game's own types, so callers handle no platform type. The callbacks travel
 * inside lambdas that convert the answer first; only the display-name success callback goes
 * through unwrapped. Calls the client may refuse on the spot run inside Refusable, while the three
 * logins go to the client directly. The lambdas capture the callbacks and not the gateway, so an
 * answer doesn't need the gateway to be alive.
 */
#include "game/online/BackendClientGateway.h"

#include "platform/backend/BackendClient.h"

namespace game {
namespace {

// The report is built now, while the client's error is at hand; the result owns its strings and
// doesn't depend on the error afterwards.
BackendFailure FailureOf(const platform::BackendError& error) {
  return {error.code, error.message, error.Report()};
}

// The two Forward overloads are told apart by the callback's std::function type, so a login can
// pass both callbacks through the same name.
platform::BackendClient::Failed Forward(BackendGateway::Failed onFailure) {
  return [onFailure = std::move(onFailure)](const platform::BackendError& error) {
    // Calling an empty std::function throws std::bad_function_call, so a caller that passes no
    // callback is simply not told.
    if (onFailure) onFailure(FailureOf(error));
  };
}

platform::BackendClient::Done<platform::LoginResult> Forward(BackendGateway::LoginDone onSuccess) {
  return [onSuccess = std::move(onSuccess)](const platform::LoginResult& result) {
    // The braces fill BackendLogin by position: the account identifier, then the new-account flag.
    if (onSuccess) onSuccess({result.accountId, result.newlyCreated});
  };
}

// Runs a call, turning the client's own refusal into the gateway's.
template <class Call>
void Refusable(Call call) {
  // Only what is thrown during the call itself is caught. A callback that runs later is outside
  // this try, and exceptions of other types pass through unchanged.
  try {
    call();
  } catch (const platform::BackendRefusal& e) {
    throw BackendRefusal(e.what());
  }
}

}  // namespace

void BackendClientGateway::UpdateUserData(const std::string& key, const std::string& value,
                                          std::function<void()> onSuccess,
                                          std::function<void()> onFailure) {
  Refusable([&] {
    // The client takes a collection of entries; this sends exactly one. The bool in the answer is
    // ignored, since reaching the success callback is the whole message, and the error is dropped
    // because onFailure takes no argument.
    client_->UpdateUserData(
        {{key, value}},
        [onSuccess = std::move(onSuccess)](const bool&) {
          if (onSuccess) onSuccess();
        },
        [onFailure = std::move(onFailure)](const platform::BackendError&) {
          if (onFailure) onFailure();
        });
  });
}

void BackendClientGateway::UpdateUserTitleDisplayName(
    const std::string& displayName, std::function<void(const std::string&)> onSuccess,
    std::function<void(const std::string&)> onFailure) {
  Refusable([&] {
    client_->UpdateUserTitleDisplayName(
        displayName, std::move(onSuccess),
        [onFailure = std::move(onFailure)](const platform::BackendError& error) {
          // Only the code's name is passed on; the message and report stay behind.
          if (onFailure) onFailure(error.code);
        });
  });
}

void BackendClientGateway::LoginWithCustomID(const std::string& titleId,
                                             const std::string& customId, bool createAccount,
                                             LoginDone onSuccess, Failed onFailure) {
  // Not wrapped in Refusable, because the gateway's contract has logins report trouble through
  // onFailure rather than by throwing.
  client_->LoginWithCustomID(titleId, customId, createAccount, Forward(std::move(onSuccess)),
                             Forward(std::move(onFailure)));
}

void BackendClientGateway::LoginWithAndroidDeviceID(const std::string& titleId,
                                                    const std::string& deviceId,
                                                    const std::string& deviceName,
                                                    const std::string& os, bool createAccount,
                                                    LoginDone onSuccess, Failed onFailure) {
  client_->LoginWithAndroidDeviceID(titleId, deviceId, deviceName, os, createAccount,
                                    Forward(std::move(onSuccess)), Forward(std::move(onFailure)));
}

void BackendClientGateway::LoginWithIOSDeviceID(const std::string& titleId,
                                                const std::string& deviceId,
                                                const std::string& deviceModel,
                                                const std::string& os, bool createAccount,
                                                LoginDone onSuccess, Failed onFailure) {
  client_->LoginWithIOSDeviceID(titleId, deviceId, deviceModel, os, createAccount,
                                Forward(std::move(onSuccess)), Forward(std::move(onFailure)));
}

void BackendClientGateway::GetUserData(const std::string& accountId,
                                       std::function<void(const BackendUserData&)> onSuccess,
                                       Failed onFailure) {
  Refusable([&] {
    client_->GetUserData(
        accountId,
        [onSuccess = std::move(onSuccess)](const platform::UserDataResult& result) {
          BackendUserData answer;
          answer.requestText = result.requestText;
          if (result.data) {
            // The map must exist before the loop writes through the optional. It also keeps two
            // cases apart: an answer with an empty map gives an empty map, and an answer without
            // one gives no map.
            answer.data.emplace();
            for (const auto& [key, record] : *result.data) (*answer.data)[key] = record.value;
          }
          if (onSuccess) onSuccess(answer);
        },
        Forward(std::move(onFailure)));
  });
}

void BackendClientGateway::UpdatePlayerStatistic(const std::string& name, int32_t value,
                                                 int32_t version, std::function<void()> onSuccess,
                                                 Failed onFailure) {
  Refusable([&] {
    // A batch of one statistic, its fields given in the order name, value, version.
    client_->UpdatePlayerStatistics(
        {{name, value, version}},
        [onSuccess = std::move(onSuccess)](const bool&) {
          if (onSuccess) onSuccess();
        },
        Forward(std::move(onFailure)));
  });
}

void BackendClientGateway::GetLeaderboard(const std::string& statistic, int32_t start, int32_t max,
                                          std::function<void(const BackendLeaderboard&)> onSuccess,
                                          Failed onFailure) {
  Refusable([&] {
    client_->GetLeaderboard(
        statistic, start, max,
        [onSuccess = std::move(onSuccess)](const platform::LeaderboardResult& result) {
          BackendLeaderboard board;
          if (result.entries) {
            board.entries.emplace();
            // Rows keep the client's order. The fields are matched by position, and position and
            // value are both integers, so swapping them would still compile.
            for (const auto& e : *result.entries)
              board.entries->push_back(
                  {e.displayName, e.accountId, e.position, e.value, e.origination});
          }
          if (onSuccess) onSuccess(board);
        },
        Forward(std::move(onFailure)));
  });
}

}  // namespace game
