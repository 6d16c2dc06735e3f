#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

// Everything the command line can set; see docs/driver.md for the meaning of each.
struct AppOptions {
  bool headless = false;
  bool drive = false;
  std::string settingsDir;
  std::string adsConfigUrl;
  std::string backendUrl;
  bool offline = false;
  double frameTime = 1.0 / 60.0;
  unsigned long long seed = 1;
  std::string startScene;
  std::optional<int> level;
  std::string deviceId;
  std::vector<std::string> prefs;  // KEY=TEXT
  std::string storePage;           // empty: the rate buttons open nothing
  std::string privacyPolicy;       // empty: the privacy link opens nothing
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  std::string screenshotPath;
  double screenshotAfter = 2.0;
};

// Parses argv; on --help or an error prints to the right stream and returns the exit code to use.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out);

std::string DefaultSettingsDir();

}  // namespace app
