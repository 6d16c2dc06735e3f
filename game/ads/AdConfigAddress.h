#pragma once
#include <string>

namespace engine {
class Runtime;
}

namespace game {

// Where this run's remote ad configuration is published, as the command line gives it; the scene
// that makes the ad manager hands it on as the manager's `url`. Empty: no configuration, so no
// ads. A runtime service: Runtime::service<AdConfigAddress>().
struct AdConfigAddress {
  explicit AdConfigAddress(engine::Runtime&) {}
  std::string url;
};

}  // namespace game
