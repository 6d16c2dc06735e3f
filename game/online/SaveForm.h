#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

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

// Reads a saved copy. Unknown members are ignored; missing ones stay 0, false or null.
// Throws SaveFormError, having changed nothing.
std::unique_ptr<GameData> ReadSaveForm(const std::string& text);

// Overwrites the named fields of `record` in place from a JSON object of save-form members.
// Every member is checked first: an unknown name or a value of the wrong type throws
// SaveFormError and leaves the record as it was.
void OverwriteFields(GameData& record, const nlohmann::json& fields);

}  // namespace game
