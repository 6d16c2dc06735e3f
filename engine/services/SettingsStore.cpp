#include "engine/services/SettingsStore.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "engine/services/DurableFile.h"
#include "engine/services/FileCopies.h"
#include "engine/services/FlatJsonObject.h"
#include "engine/services/Log.h"
#include "engine/services/RegularFile.h"

namespace engine {
namespace {

using Entries = std::map<std::string, std::string>;

struct ParsedEntries {
  Entries texts;                      // every entry whose value is a text
  std::optional<std::string> damage;  // why the file is not a whole object of texts
};

ParsedEntries ParseEntries(const std::string& text) {
  ParsedEntries parsed;
  // Read member by member, so that one entry too deep or with a number out of range does not
  // cost the others (the player's record among them).
  std::string error;
  std::optional<FlatJsonObject> flat =
      ReadFlatJsonObject(text, SettingsStore::kMaxFileBytes, error);
  if (!flat) {
    parsed.damage = error;
    return parsed;
  }
  int notTexts = static_cast<int>(flat->nested.size());
  for (const auto& [key, value] : flat->members.items()) {
    if (value.is_string())
      parsed.texts[key] = value.get<std::string>();
    else if (!flat->nested.contains(key))
      ++notTexts;
  }
  if (notTexts > 0) parsed.damage = std::to_string(notTexts) + " values are not texts";
  return parsed;
}

// Whatever else stands at the temporary name (a folder, say) would make every write fail: it is
// moved aside, never deleted.
void ClearTemporaryFile(const std::filesystem::path& temporary) {
  std::error_code error;
  if (std::filesystem::remove(temporary, error) || !error) return;
  try {
    const auto aside = MoveToNumberedCopy(temporary, SettingsStore::kDamagedSuffix,
                                          SettingsStore::kDamagedCopiesKept);
    Log::Error("Settings: " + temporary.string() + " was in the way of saving; kept as " +
               aside.string());
  } catch (const std::system_error& e) {
    Log::Error("Settings: " + temporary.string() + " is in the way of saving (" + e.what() + ")");
  }
}

FolderLock LockCreatingTheFolder(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  return FolderLock(folder);
}

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(std::filesystem::path folder)
    : SettingsStore(LockCreatingTheFolder(folder)) {}

SettingsStore::SettingsStore(FolderLock lock) : lock_(std::move(lock)), folder_(lock_->folder()) {
  Load();
}

void SettingsStore::Load() {
  const std::filesystem::path path = filePath();
  // Left by a write that was cut short; the file it was meant to replace is still whole.
  std::error_code ignored;
  ClearTemporaryFile(TemporaryPathFor(path));
  if (std::filesystem::symlink_status(path, ignored).type() ==
      std::filesystem::file_type::not_found)
    return;

  RegularFileText file = ReadRegularFile(path, kMaxFileBytes);
  if (!file.text) {
    SetAsideDamagedFile(file.error, {});
    return;
  }
  ParsedEntries parsed = ParseEntries(*file.text);
  if (parsed.damage) {
    SetAsideDamagedFile(*parsed.damage, parsed.texts);
    return;
  }
  entries_ = std::move(parsed.texts);
}

void SettingsStore::SetAsideDamagedFile(const std::string& reason, const Entries& kept) {
  const std::filesystem::path path = filePath();
  const std::string what = "Settings: " + path.string() + " is damaged (" + reason + "); ";
  std::filesystem::path aside;
  try {
    aside = MoveToNumberedCopy(path, kDamagedSuffix, kDamagedCopiesKept);
  } catch (const std::system_error& e) {
    // Whatever this run writes must not replace the only copy of the player's data.
    writeRefusal_ = "the damaged " + path.string() + " could not be set aside";
    entries_ = kept;
    Log::Error(what + "it cannot be set aside (" + e.what() + "), so nothing is saved this run");
    return;
  }
  entries_ = kept;
  std::string keptNote = "starting empty";
  if (!kept.empty()) {
    keptNote = "kept the " + std::to_string(kept.size()) + " entries that were still texts";
    try {
      Persist(kept);
    } catch (const std::exception& e) {
      keptNote += " in memory (saving them failed: " + std::string(e.what()) + ")";
    }
  }
  Log::Error(what + "kept as " + aside.string() + ", " + keptNote);
}

void SettingsStore::Persist(const Entries& entries) const {
  if (!folder_) return;
  if (writeRefusal_) throw std::runtime_error("Settings: not saved, " + *writeRefusal_);
  std::string text;
  try {
    text = nlohmann::json(entries).dump(2);
  } catch (const nlohmann::json::type_error& e) {
    throw std::invalid_argument(std::string("Settings: a text is not valid UTF-8: ") + e.what());
  }
  // The store would refuse to read back a larger file.
  if (text.size() > kMaxFileBytes)
    throw std::length_error("Settings: the store would be " + std::to_string(text.size()) +
                            " bytes, more than the limit of " + std::to_string(kMaxFileBytes));
  WriteFileDurably(filePath(), text);
}

std::string SettingsStore::GetString(const std::string& key,
                                     const std::string& defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(key);
  return it == entries_.end() ? defaultValue : it->second;
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
  std::lock_guard lock(mutex_);
  Entries next = entries_;
  next[key] = value;
  Persist(next);
  entries_ = std::move(next);
}

bool SettingsStore::HasKey(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return entries_.count(key) != 0;
}

void SettingsStore::DeleteKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  if (!entries_.count(key)) return;
  Entries next = entries_;
  next.erase(key);
  Persist(next);
  entries_ = std::move(next);
}

Entries SettingsStore::entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

}  // namespace engine
