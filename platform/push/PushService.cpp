/*
 * Goes from the current runtime to its push service to that service's client, giving null when a
 * link is missing.
 */
#include "platform/push/PushService.h"

#include "engine/core/Runtime.h"

namespace platform {

PushClient* PushService::Current() {
  engine::Runtime* runtime = engine::Runtime::currentOrNull();
  if (!runtime) return nullptr;
  PushService* service = runtime->findService<PushService>();
  return service ? service->client() : nullptr;
}

}  // namespace platform
