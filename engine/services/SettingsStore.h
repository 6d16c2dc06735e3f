#pragma once
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

// A key-value store of texts. Persistent when made with a folder: the entries live in one JSON
// object file, `prefs.json`, and every change is on disk before the call returns. A failed write
// throws (std::system_error, or std::invalid_argument for a text that is not UTF-8) and leaves
// the entries as they were. Safe from any thread.
class SettingsStore {
 public:
  static constexpr const char* kFileName = "prefs.json";
  static constexpr const char* kDamagedFileName = "prefs.json.bad";

  SettingsStore();  // in memory only
  // Creates the folder if missing and loads its file. A file that cannot be read as an object of
  // texts is logged as an error, kept aside as prefs.json.bad, and the store starts empty.
  explicit SettingsStore(std::filesystem::path folder);

  bool persistent() const { return folder_.has_value(); }
  const std::optional<std::filesystem::path>& folder() const { return folder_; }

  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  std::map<std::string, std::string> entries() const;

 private:
  void Load();
  void SetAsideDamagedFile(const std::string& reason);
  void Persist(const std::map<std::string, std::string>& entries) const;
  std::filesystem::path filePath() const { return *folder_ / kFileName; }

  mutable std::mutex mutex_;
  std::optional<std::filesystem::path> folder_;
  std::map<std::string, std::string> entries_;
};

}  // namespace engine
