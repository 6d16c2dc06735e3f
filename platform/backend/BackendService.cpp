/*
 * Owns the runtime's backend client and hands it out by reference, by shared pointer or through
 * the current runtime.
 */
#include "platform/backend/BackendService.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/services/HttpClient.h"

namespace platform {

BackendService::BackendService(engine::Runtime& runtime) : runtime_(runtime) {}

// The new client starts without a session, so a login is needed again after each call.
void BackendService::Configure(BackendSettings settings) {
  client_ = std::make_shared<BackendClient>(runtime_.service<engine::HttpClient>(),
                                            runtime_.mainThread(), std::move(settings));
}

BackendClient& BackendService::client() {
  if (!client_) throw std::logic_error("the backend client is not configured");
  return *client_;
}

std::shared_ptr<BackendClient> BackendService::shared() {
  // Called for its throw, so that a null pointer is never handed out.
  client();
  return client_;
}

BackendService* BackendService::Current() {
  engine::Runtime* runtime = engine::Runtime::currentOrNull();
  if (!runtime) return nullptr;
  BackendService* service = runtime->findService<BackendService>();
  return service && service->configured() ? service : nullptr;
}

}  // namespace platform
