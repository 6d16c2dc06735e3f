#pragma once
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameData.h"

namespace game {

// The player record as it is saved, locally under "GameData" and in the cloud: one JSON object,
// one member per record field in declaration order, named as the field. Counts are integers,
// flags true/false, texts strings or null.
nlohmann::ordered_json SaveFormJson(const GameData& record);
std::string WriteSaveForm(const GameData& record);  // without indentation

// A text that is not a save form: not JSON, not an object, or a member of the wrong type.
struct SaveFormError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What could be read of a saved copy. Unknown members are ignored and missing ones stay 0, false
// or null, as in a whole copy; a member of the wrong type (or one that nests, or a number out of
// range) is left blank and named in `problems`.
struct SavedCopy {
  static constexpr std::size_t kMaxBytes = 1 << 20;

  std::unique_ptr<GameData> record;               // null when the text is not a JSON object at all
  std::vector<std::string> problems;              // empty for a whole save form
  std::set<std::string, std::less<>> unreadable;  // the fields that were there but unreadable

  bool whole() const { return problems.empty(); }
  bool readable(std::string_view field) const { return record && !unreadable.contains(field); }
  std::string Summary() const;  // the problems in one bounded sentence
};

// Never throws, whatever the text; nesting, size and numbers are bounded.
SavedCopy ReadSavedCopy(std::string_view text);

// Reads a whole saved copy; throws SaveFormError for anything less, having changed nothing.
std::unique_ptr<GameData> ReadSaveForm(const std::string& text);

// Overwrites the named fields of `record` in place from a JSON object of save-form members.
// Every member is checked first: an unknown name or a value of the wrong type throws
// SaveFormError and leaves the record as it was.
void OverwriteFields(GameData& record, const nlohmann::json& fields);

}  // namespace game
