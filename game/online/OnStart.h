#pragma once
#include "engine/core/Component.h"
#include "platform/push/PushClient.h"

namespace game {

// The push-messaging hook: its first frame checks the push client's dependencies and, when they
// are there, subscribes the two handlers, which only log. The check's continuation and the
// handlers run on the push client's worker thread; they touch nothing but the log.
class OnStart : public engine::Component {
  ENGINE_COMPONENT(OnStart)

 public:
  static void OnTokenReceived(const void* sender, const platform::TokenReceivedEventArgs& token);
  static void OnMessageReceived(const void* sender, const platform::MessageReceivedEventArgs& e);

 protected:
  void Start() override;
};

}  // namespace game
