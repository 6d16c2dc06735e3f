#pragma once
#include <memory>

#include "platform/push/PushClient.h"

namespace engine {
class Runtime;
}

namespace platform {

// The runtime's push-messaging client, made once the app knows where the relay is.
class PushService {
 public:
  explicit PushService(engine::Runtime&) {}

  void Configure(PushSettings settings) {
    client_ = std::make_unique<PushClient>(std::move(settings));
  }
  PushClient* client() { return client_.get(); }

  // The current runtime's client, or null when none is configured.
  static PushClient* Current();

 private:
  std::unique_ptr<PushClient> client_;
};

}  // namespace platform
