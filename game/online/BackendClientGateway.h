/*
 * Declares the adapter that lets game code reach the platform client through the BackendGateway
 * interface alone. It holds a share of the client and forwards each request to it, with callbacks
 * for the answer.
 */
#pragma once
#include <memory>

#include "game/online/BackendGateway.h"

namespace platform {
// A forward declaration is enough for the shared_ptr member, and it keeps the client's header out
// of the files that include this one.
class BackendClient;
}

namespace game {

// The cloud profile's backend over the platform's backend client (farmday-server): the client's
// refusals become BackendRefusal, its failures BackendFailure.
class BackendClientGateway : public BackendGateway {
 public:
  // The client must not be null: the methods use it without checking.
  explicit BackendClientGateway(std::shared_ptr<platform::BackendClient> client)
      : client_(std::move(client)) {}

  // A refusal is thrown from the call itself and neither callback is handed to a later answer, so
  // callers need a catch as well as onFailure.
  void UpdateUserData(const std::string& key, const std::string& value,
                      std::function<void()> onSuccess, std::function<void()> onFailure) override;
  void UpdateUserTitleDisplayName(const std::string& displayName,
                                  std::function<void(const std::string&)> onSuccess,
                                  std::function<void(const std::string&)> onFailure) override;
  void LoginWithCustomID(const std::string& titleId, const std::string& customId,
                         bool createAccount, LoginDone onSuccess, Failed onFailure) override;
  void LoginWithAndroidDeviceID(const std::string& titleId, const std::string& deviceId,
                                const std::string& deviceName, const std::string& os,
                                bool createAccount, LoginDone onSuccess, Failed onFailure) override;
  void LoginWithIOSDeviceID(const std::string& titleId, const std::string& deviceId,
                            const std::string& deviceModel, const std::string& os,
                            bool createAccount, LoginDone onSuccess, Failed onFailure) override;
  void GetUserData(const std::string& accountId,
                   std::function<void(const BackendUserData&)> onSuccess,
                   Failed onFailure) override;
  void UpdatePlayerStatistic(const std::string& name, int32_t value, int32_t version,
                             std::function<void()> onSuccess, Failed onFailure) override;
  void GetLeaderboard(const std::string& statistic, int32_t start, int32_t max,
                      std::function<void(const BackendLeaderboard&)> onSuccess,
                      Failed onFailure) override;

 private:
  // Shared ownership keeps the client alive for as long as this gateway exists, whoever else lets
  // go of it.
  std::shared_ptr<platform::BackendClient> client_;
};

}  // namespace game
