#pragma once
#include <memory>

#include "platform/backend/BackendClient.h"

namespace engine {
class Runtime;
}

namespace platform {

// The runtime's backend client, made once the app knows where the backend is (or that the run
// is offline). A runtime without it has no backend at all.
class BackendService {
 public:
  explicit BackendService(engine::Runtime& runtime);

  // Replaces the client; answers still owed to the previous one are dropped.
  void Configure(BackendSettings settings);
  bool configured() const { return client_ != nullptr; }
  BackendClient& client();                  // throws std::logic_error before Configure
  std::shared_ptr<BackendClient> shared();  // the same; kept alive by its holder across Configure

  // The current runtime's configured service, or null.
  static BackendService* Current();

 private:
  engine::Runtime& runtime_;
  std::shared_ptr<BackendClient> client_;
};

}  // namespace platform
