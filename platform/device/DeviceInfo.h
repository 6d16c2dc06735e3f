#pragma once
#include <string>

namespace engine {
class Runtime;
}

namespace platform {

// What the game may know of the machine it runs on.
class DeviceInfo {
 public:
  static constexpr const char* kIdentifierKey = "DeviceUniqueIdentifier";

  explicit DeviceInfo(engine::Runtime& runtime);

  // A random identifier made on first use and kept in the settings store, so that each install
  // has its own; an identifier set by the app (--device-id) comes first.
  std::string UniqueIdentifier();
  void SetIdentifier(std::string identifier) { override_ = std::move(identifier); }
  // The machine's model name (from the firmware tables), or "Desktop".
  std::string Model() const;
  // The operating system and its version, e.g. "Linux 6.1.0-18-amd64 x86_64".
  std::string OperatingSystem() const;

  static DeviceInfo& Current();  // the current runtime's

 private:
  engine::Runtime& runtime_;
  std::string override_;
};

}  // namespace platform
