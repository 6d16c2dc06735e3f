/*
 * Owns the current settings store and gives game code static access to it. Opening a folder
 * replaces the in-memory store with a persistent one, and PlayerPrefs turns failed saves into log
 * lines.
 */
#include "engine/services/Settings.h"

#include <exception>

#include "engine/core/Runtime.h"
#include "engine/services/Log.h"

namespace engine {
namespace {
// Looked up on every call, since Open destroys the old store and a kept reference would dangle.
SettingsStore& CurrentStore() {
  return Runtime::current().service<Settings>().store();
}
}  // namespace

Settings::Settings(Runtime&) : store_(std::make_unique<SettingsStore>()) {}

void Settings::Open(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  Open(FolderLock(folder));
}

void Settings::Open(FolderLock lock) {
  // Built before store_ is touched, so if loading throws, the current store stays in use with its
  // entries.
  auto opened = std::make_unique<SettingsStore>(std::move(lock));
  const size_t dropped = store_->persistent() ? 0 : store_->entries().size();
  if (dropped > 0)
    Log::Warning("Settings: " + std::to_string(dropped) +
                 " entries written before the store was opened are dropped");
  store_ = std::move(opened);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return CurrentStore().GetString(key, defaultValue);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  try {
    CurrentStore().SetString(key, value);
  } catch (const std::exception& e) {
    Log::Error("PlayerPrefs: cannot save \"" + key + "\": " + e.what());
  }
}

bool PlayerPrefs::HasKey(const std::string& key) {
  return CurrentStore().HasKey(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  try {
    // A missing key returns without writing, so only deleting an existing entry can fail to save.
    CurrentStore().DeleteKey(key);
  } catch (const std::exception& e) {
    Log::Error("PlayerPrefs: cannot delete \"" + key + "\": " + e.what());
  }
}

}  // namespace engine
