#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/services/SettingsStore.h"

namespace engine {

class Runtime;

// The runtime's settings store. It starts in memory; the app opens the on-disk store at boot
// (the folder is a start option), and from then on every change is kept on disk.
class Settings {
 public:
  explicit Settings(Runtime& runtime);

  // Switches to the store kept in `folder` (created if missing). Entries written to the store
  // before it was opened are not carried over; a warning says how many were dropped.
  // Throws FolderInUse when another store holds the folder.
  void Open(const std::filesystem::path& folder);
  void Open(FolderLock lock);  // the folder, already locked by the caller
  bool opened() const { return store_->persistent(); }

  SettingsStore& store() { return *store_; }
  const SettingsStore& store() const { return *store_; }

 private:
  std::unique_ptr<SettingsStore> store_;
};

// The game's view of the settings of the current runtime. A change that cannot be saved is
// logged as an error and leaves the entry as it was.
class PlayerPrefs {
 public:
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
};

}  // namespace engine
