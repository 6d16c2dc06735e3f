#pragma once
#include <string>

namespace engine {
class Runtime;
}

namespace game {

// The addresses the game opens in the system's browser: the store page (rate buttons) and the
// privacy policy. Operator settings of the run, empty unless the start options give them.
struct WebAddresses {
  explicit WebAddresses(engine::Runtime&) {}
  std::string storePage;
  std::string privacyPolicy;
};

// Hands the address to the system's browser. An empty one opens nothing; the log says which
// address (`what`) is missing, so an operator can tell a button that is not set up from a fault.
void OpenAddress(const std::string& url, const char* what);

}  // namespace game
