#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "game/core/GameData.h"

namespace game {

// One field of the player record, by the name it has in the save form, in declaration order.
// The save form, its reader and the driver's record commands all walk this one table, so a field
// added to GameData needs one line here and nowhere else.
struct GameDataField {
  using Integer = int32_t GameData::*;
  using Flag = bool GameData::*;
  using Text = std::optional<std::string> GameData::*;

  std::string_view name;
  std::variant<Integer, Flag, Text> member;
};

std::span<const GameDataField> GameDataFields();
const GameDataField* FindGameDataField(std::string_view name);

}  // namespace game
