#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/services/FolderLock.h"

namespace engine {

// A key-value store of texts. Persistent when made with a folder: the entries live in one JSON
// object file, `prefs.json`, and every change is on disk before the call returns. A failed write
// throws (std::system_error, std::length_error for a store that would outgrow its limit, or
// std::invalid_argument for a text that is not UTF-8) and leaves the entries as they were. The
// folder is locked for the store's life, so a second store on it (in this process or another)
// cannot be made. Safe from any thread.
class SettingsStore {
 public:
  static constexpr const char* kFileName = "prefs.json";
  // A damaged file is kept as prefs.json.bad.<n>, at most this many, the oldest dropped.
  static constexpr const char* kDamagedSuffix = ".bad";
  static constexpr std::size_t kDamagedCopiesKept = 5;
  static constexpr std::size_t kMaxFileBytes = 8u << 20;

  SettingsStore();  // in memory only
  // Creates the folder if missing, locks it (throws FolderInUse when another store holds it) and
  // loads its file. A file that cannot be read as an object of texts (not JSON, too large, too
  // deep, not a regular file) is logged as one error and set aside; the store keeps the entries
  // that were still texts and starts from those.
  explicit SettingsStore(std::filesystem::path folder);
  // The same with a lock the caller has already taken on the folder.
  explicit SettingsStore(FolderLock lock);

  bool persistent() const { return folder_.has_value(); }
  const std::optional<std::filesystem::path>& folder() const { return folder_; }

  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  std::map<std::string, std::string> entries() const;

 private:
  void Load();
  void SetAsideDamagedFile(const std::string& reason,
                           const std::map<std::string, std::string>& kept);
  void Persist(const std::map<std::string, std::string>& entries) const;
  std::filesystem::path filePath() const { return *folder_ / kFileName; }

  mutable std::mutex mutex_;
  std::optional<FolderLock> lock_;
  std::optional<std::filesystem::path> folder_;
  std::map<std::string, std::string> entries_;
  // Set when a damaged file could not be moved aside: writing would destroy it.
  std::optional<std::string> writeRefusal_;
};

}  // namespace engine
