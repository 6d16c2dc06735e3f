// The settings store opened on any prefs.json: it never throws, crashes or hangs; the file is
// either read whole or set aside; and the store it leaves takes a write and reads it back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "engine/services/Log.h"
#include "engine/services/SettingsStore.h"

namespace {

// One folder for the process, on a memory file system when there is one (the store flushes
// every write to disk).
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? "/dev/shm"
                                           : std::filesystem::temp_directory_path();
    auto path = base / ("farmday-fuzz-settings-" + std::to_string(::getpid()));
    engine::Log::SetEchoToStderr(false);
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& folder = Folder();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto file = folder / engine::SettingsStore::kFileName;
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::Log::Clear();
  {
    engine::SettingsStore store(folder);
    const bool setAside = std::filesystem::exists(folder / "prefs.json.bad.1");
    FUZZ_CHECK(setAside == !engine::Log::Lines().lines.empty());
    store.SetString("fuzz", "written");
  }
  engine::Log::Clear();
  engine::SettingsStore reopened(folder);
  FUZZ_CHECK(reopened.GetString("fuzz") == "written");
  FUZZ_CHECK(engine::Log::Lines().lines.empty());  // what the store wrote, it reads back whole
  return 0;
}
