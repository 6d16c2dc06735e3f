#include "engine/services/SettingsStore.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/services/DurableFile.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

using Entries = std::map<std::string, std::string>;

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The reason the text is not an object of texts, or nothing when it is one.
std::optional<std::string> ParseEntries(const std::string& text, Entries& out) {
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) return "not valid JSON";
  if (!document.is_object()) return "not a JSON object";
  for (const auto& [key, value] : document.items()) {
    if (!value.is_string()) return "the value of \"" + key + "\" is not a text";
    out[key] = value.get<std::string>();
  }
  return std::nullopt;
}

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::filesystem::create_directories(*folder_);
  Load();
}

void SettingsStore::Load() {
  const std::filesystem::path path = filePath();
  // Left by a write that was cut short; the file it was meant to replace is still whole.
  std::error_code ignored;
  std::filesystem::remove(TemporaryPathFor(path), ignored);
  if (!std::filesystem::exists(path)) return;

  Entries loaded;
  if (auto reason = ParseEntries(ReadWholeFile(path), loaded)) {
    SetAsideDamagedFile(*reason);
    return;
  }
  entries_ = std::move(loaded);
}

void SettingsStore::SetAsideDamagedFile(const std::string& reason) {
  const std::filesystem::path path = filePath();
  const std::filesystem::path aside = *folder_ / kDamagedFileName;
  std::filesystem::rename(path, aside);
  Log::Error("Settings: " + path.string() + " is damaged (" + reason + "); kept as " +
             aside.string() + ", starting empty");
}

void SettingsStore::Persist(const Entries& entries) const {
  if (!folder_) return;
  std::string text;
  try {
    text = nlohmann::json(entries).dump(2);
  } catch (const nlohmann::json::type_error& e) {
    throw std::invalid_argument(std::string("Settings: a text is not valid UTF-8: ") + e.what());
  }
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
