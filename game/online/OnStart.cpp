#include "game/online/OnStart.h"

#include "engine/services/Log.h"
#include "platform/push/PushService.h"

namespace game {

void OnStart::Start() {
  // A runtime that the app did not set up (a scene built in a test) has no push messaging at
  // all; the app always makes a client, offline or not.
  platform::PushClient* client = platform::PushService::Current();
  if (!client) return;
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
