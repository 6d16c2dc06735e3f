/*
 * Turns the command line into an AppOptions value with CLI11. The functions at the top build
 * validators, which return an empty string to accept a value and a message to refuse it; CLI11
 * calls them inside cli.parse. The options are bound by reference to the caller's struct, so an
 * option that is not given keeps the value the struct already had. The window size is kept as text
 * and taken apart after the parse. When an exit code comes back, the struct may be partly filled.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include "content/gameplay/Levels.h"

namespace app {
namespace {

// An http:// or https:// address of reasonable length: it goes to the system's browser.
CLI::Validator WebAddress() {
  return CLI::Validator(
      [](const std::string& v) -> std::string {
        constexpr size_t kMaxLength = 2048;
        if (v.empty()) return "";  // no address: the button opens nothing
        if (v.size() > kMaxLength) return "an address of at most 2048 characters";
        if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0)
          return "an http:// or https:// address";
        if (v.find_first_of(" \t\r\n") != std::string::npos) return "an address without blanks";
        return "";
      },
      "URL");
}

// A finite number in [low, high]; CLI11's own range checks let NaN through.
CLI::Validator FiniteRange(double low, double high) {
  char range[96];
  std::snprintf(range, sizeof range, "a number from %g to %g", low, high);
  // The range text is copied into the lambda, since the validator outlives the local buffer.
  return CLI::Validator(
      [low, high, range = std::string(range)](std::string& text) -> std::string {
        char* end = nullptr;
        // strtod stops at the first character it cannot use, so "1.5s" leaves end at the "s" and
        // is refused. Empty text needs its own test: it gives 0 with end at the terminator, which
        // a range starting at 0 would accept.
        const double value = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0' || !std::isfinite(value) || value < low || value > high)
          return "must be " + range + ", not " + text;
        return {};
      },
      range);
}

// Digits only, within 64 bits: a sign or an overflow would quietly give another seed.
CLI::Validator WholeSeed() {
  return CLI::Validator(
      [](const std::string& text) -> std::string {
        // The highest 64-bit value has 20 digits, but so has 99999999999999999999, which passes
        // here and is caught by ERANGE below.
        const bool digits = !text.empty() && text.size() <= 20 &&
                            text.find_first_not_of("0123456789") == std::string::npos;
        // strtoull leaves errno alone on success, so an older ERANGE would refuse a good seed.
        errno = 0;
        if (!digits || (std::strtoull(text.c_str(), nullptr, 10), errno == ERANGE))
          return "must be a whole number from 0 to 18446744073709551615, not " + text;
        return {};
      },
      "SEED");
}

}  // namespace

// An unset and an empty variable count the same. With only HOME=/home/player the result is
// /home/player/.local/share/farmday; with neither variable it is a folder relative to the working
// directory.
std::string DefaultSettingsDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/farmday";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/farmday";
  return ".farmday";
}

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out) {
  CLI::App cli{"FarmDay: a day of farm chores"};
  // One line that names the option and what it takes.
  cli.failure_message(
      [](const CLI::App*, const CLI::Error& e) { return std::string(e.what()) + "\n"; });
  std::string window;
  cli.add_flag("--headless", out.headless,
               "run without a window or sound device, on a fixed frame clock");
  cli.add_flag("--drive", out.drive, "take automation commands on standard input (JSON lines)");
  cli.add_option("--settings", out.settingsDir, "folder of the local settings store")
      ->check([](const std::string& v) {
        return v.empty() ? "must name a folder; an empty text would mean the player's own" : "";
      });
  cli.add_option("--ads-config-url", out.adsConfigUrl,
                 "address of the remote ad configuration (http:// or file://)");
  cli.add_option("--backend-url", out.backendUrl, "address of farmday-server");
  cli.add_flag("--offline", out.offline,
               "no backend: every backend request fails as a network failure");
  cli.add_option("--frame-time", out.frameTime, "real seconds per headless frame")
      ->check(FiniteRange(kMinFrameTime, kMaxFrameTime));
  cli.add_option("--seed", out.seed, "seed of every random choice")->check(WholeSeed());
  cli.add_option("--start-scene", out.startScene, "start in this scene (development aid)");
  // A number past the catalogue would start a level with nothing in it.
  cli.add_option("--level", out.level, "the level number at start")
      ->check(CLI::Range(0, content::gameplay::LevelCount() - 1));
  cli.add_option("--device-id", out.deviceId, "device identifier to use instead of the stored one");
  cli.add_option("--pref", out.prefs,
                 "KEY=TEXT written into the settings store before start (repeatable)")
      ->check([](const std::string& v) {
        return v.find('=') == std::string::npos ? "expected KEY=TEXT" : "";
      });
  cli.add_option("--store-page", out.storePage, "address of the game's store page (rate buttons)")
      ->check(WebAddress());
  cli.add_option("--privacy-policy", out.privacyPolicy, "address of the privacy policy page")
      ->check(WebAddress());
  cli.add_option("--window", window, "window size WxH (default 1280x720)");
  cli.add_flag("--fullscreen", out.fullscreen, "open full screen");
  cli.add_option("--screenshot", out.screenshotPath,
                 "write a PNG of the window after --after seconds, then quit");
  cli.add_option("--after", out.screenshotAfter, "seconds before --screenshot")
      ->check(FiniteRange(0, kMaxScreenshotAfter));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help arrives here as an exception too, and exit then returns 0. The caller must therefore
    // test whether the result holds a value, not whether it is non-zero.
    return cli.exit(e);
  }
  if (!window.empty()) {
    std::smatch m;
    // Five digits at most keep std::stoi from overflowing; "1920x1080" gives 1920 and 1080, while
    // "99999x720" matches and is refused by the range check below.
    static const std::regex kSize(R"((\d{2,5})x(\d{2,5}))");
    if (!std::regex_match(window, m, kSize)) {
      std::fprintf(stderr, "--window: expected WxH, got %s\n", window.c_str());
      return 2;
    }
    out.windowWidth = std::stoi(m[1]);
    out.windowHeight = std::stoi(m[2]);
    for (int side : {out.windowWidth, out.windowHeight})
      if (side < kMinWindowSide || side > kMaxWindowSide) {
        std::fprintf(stderr, "--window: each side must be from %d to %d, got %s\n", kMinWindowSide,
                     kMaxWindowSide, window.c_str());
        return 2;
      }
  }
  if (out.settingsDir.empty()) out.settingsDir = DefaultSettingsDir();
  return std::nullopt;
}

}  // namespace app
