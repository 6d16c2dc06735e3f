/*
 * Passes a web address on to the system's browser, or logs which one is unset when it is empty.
 */
#include "game/core/OpenAddress.h"

#include "engine/services/Application.h"
#include "engine/services/Log.h"

namespace game {

void OpenAddress(const std::string& url, const char* what) {
  if (url.empty()) {
    engine::Log::Info(std::string("No ") + what + " address is set; nothing to open");
    return;
  }
  engine::Application::OpenURL(url);
}

}  // namespace game
