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

// The ranges the options accept; a value outside (or NaN, or an infinity) is refused with a line
// that names the option and the range.
inline constexpr double kMinFrameTime = 0.0001;  // seconds per headless frame
inline constexpr double kMaxFrameTime = 1.0;
inline constexpr double kMaxScreenshotAfter = 3600.0;
inline constexpr int kMinWindowSide = 64;
inline constexpr int kMaxWindowSide = 16384;

// Exit codes besides 0 (success) and 1 (a failure at run time); refused options exit with 2 or
// with the option library's own code.
inline constexpr int kExitSettingsInUse = 75;  // another copy of the game holds the settings folder

// Parses argv; on --help or an error prints to the right stream and returns the exit code to use.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out);

std::string DefaultSettingsDir();

}  // namespace app
