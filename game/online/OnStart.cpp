#include "game/online/OnStart.h"

#include "engine/services/Log.h"
#include "platform/push/PushService.h"

namespace game {

void OnStart::Start() {
  platform::PushClient* client = platform::PushService::Current();
  if (!client) {
    // No push client in this run: the same report as a check that finds nothing.
    engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                       std::string(platform::DependencyStatusName(
                           platform::DependencyStatus::UnavailableMissing)));
    return;
  }
  client->CheckAndFixDependenciesAsync([client](platform::DependencyStatus status) {
    if (status == platform::DependencyStatus::Available) {
      client->SubscribeTokenReceived([client](const platform::TokenReceivedEventArgs& token) {
        OnTokenReceived(client, token);
      });
      client->SubscribeMessageReceived(
          [client](const platform::MessageReceivedEventArgs& e) { OnMessageReceived(client, e); });
    } else {
      engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                         std::string(platform::DependencyStatusName(status)));
    }
  });
}

// The token is a secret of this device: the line says only that one came.
void OnStart::OnTokenReceived(const void*, const platform::TokenReceivedEventArgs&) {
  engine::Log::Info("Received Registration Token: ");
}

void OnStart::OnMessageReceived(const void*, const platform::MessageReceivedEventArgs& e) {
  engine::Log::Info("Received a new message from: " + e.Message.From);
}

}  // namespace game
