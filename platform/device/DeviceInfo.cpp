/*
 * Supplies the device's identifier, model and system name, each with a fallback so that callers
 * get a text to use.
 */
#include "platform/device/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>
#include <random>

#include "engine/core/Runtime.h"
#include "engine/services/Log.h"
#include "engine/services/Settings.h"

namespace platform {
namespace {

constexpr size_t kMaxModelLength = 64;

std::string RandomIdentifier() {
  std::random_device device;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string id;
  // Masking with 0xF keeps the index within the 16 digits; 32 digits of 4 bits make 128 random
  // bits.
  for (int i = 0; i < 32; ++i) id.push_back(kDigits[device() & 0xF]);
  return id;
}

std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

DeviceInfo::DeviceInfo(engine::Runtime& runtime) : runtime_(runtime) {}

DeviceInfo& DeviceInfo::Current() {
  return engine::Runtime::current().service<DeviceInfo>();
}

// An identifier set by the app wins and is not written to the store, so the stored one returns in
// a run without it.
std::string DeviceInfo::UniqueIdentifier() {
  if (!override_.empty()) return override_;
  auto& store = runtime_.service<engine::Settings>().store();
  std::string id = store.GetString(kIdentifierKey);
  if (id.empty()) {
    id = RandomIdentifier();
    try {
      store.SetString(kIdentifierKey, id);
    } catch (const std::exception& e) {
      // The login still works this run; the next run makes another identifier.
      engine::Log::Warning(std::string("cannot keep the device identifier: ") + e.what());
    }
  }
  return id;
}

// A missing or unreadable file leaves the line empty, which ends as "Desktop".
std::string DeviceInfo::Model() const {
  std::ifstream in("/sys/class/dmi/id/product_name");
  std::string model;
  std::getline(in, model);
  // Cut before trimming, so the result has at most 64 characters and no blank at either end.
  model = Trimmed(model.substr(0, kMaxModelLength));
  // Printable ASCII only: firmware texts are not always clean.
  for (char& c : model)
    if (c < 0x20 || c > 0x7E) c = '?';
  return model.empty() ? "Desktop" : model;
}

std::string DeviceInfo::OperatingSystem() const {
  utsname system{};
  if (uname(&system) != 0) return "Unknown";
  return std::string(system.sysname) + " " + system.release + " " + system.machine;
}

}  // namespace platform
