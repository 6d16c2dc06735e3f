/*
 * Builds a constant table that pairs each listed member of the player record with its name as
 * text, and offers it whole or by name lookup. Both functions refer to the same static array, so
 * their results stay valid and are not the caller's to free. An entry holds a pointer to member,
 * not an address, so reading or writing a value still needs a GameData object.
 */
#include "game/core/GameDataFields.h"

#include <algorithm>
#include <array>

namespace game {
namespace {
// One token supplies both the text and the member, so renaming a member also changes the name it
// is looked up by.
#define GAME_DATA_FIELD(name) \
  GameDataField {             \
#name, &GameData::name    \
  }
const std::array kFields = {
    GAME_DATA_FIELD(LevelCompleted),
    GAME_DATA_FIELD(TotalScores),
    GAME_DATA_FIELD(Coins),
    GAME_DATA_FIELD(Cash),
    GAME_DATA_FIELD(PlayerName),
    GAME_DATA_FIELD(SetPlayerName),
    GAME_DATA_FIELD(FirstTime),
    GAME_DATA_FIELD(FirstPriorityInterstitial),
    GAME_DATA_FIELD(SecondPriorityInterstitial),
    GAME_DATA_FIELD(ThirdPriorityInterstitial),
    GAME_DATA_FIELD(FirstPriorityRewarded),
    GAME_DATA_FIELD(SecondPriorityRewarded),
    GAME_DATA_FIELD(ThirdPriorityRewarded),
    GAME_DATA_FIELD(FirstPriorityBanner),
    GAME_DATA_FIELD(SecondPriorityBanner),
    GAME_DATA_FIELD(ThirdPriorityBanner),
    GAME_DATA_FIELD(PlayButtonInstertial),
    GAME_DATA_FIELD(LevelCompleteInstertial),
    GAME_DATA_FIELD(LevelFailInstertial),
    GAME_DATA_FIELD(PauseButtonInstertial),
    GAME_DATA_FIELD(MenuButtonInstertial),
    GAME_DATA_FIELD(GamePlayBanner),
    GAME_DATA_FIELD(OtherBanner),
    GAME_DATA_FIELD(RewardedVideoServer),
    GAME_DATA_FIELD(CompaignName),
    GAME_DATA_FIELD(CompaignURL),
    GAME_DATA_FIELD(CompaignImgUrl),
    GAME_DATA_FIELD(ShowCompaign),
    GAME_DATA_FIELD(GPtoMM),
};
#undef GAME_DATA_FIELD
}  // namespace

std::span<const GameDataField> GameDataFields() {
  return kFields;
}

// Exact, case-sensitive match by linear scan; an unknown name gives nullptr.
const GameDataField* FindGameDataField(std::string_view name) {
  auto it = std::find_if(kFields.begin(), kFields.end(),
                         [&](const GameDataField& f) { return f.name == name; });
  return it == kFields.end() ? nullptr : &*it;
}

}  // namespace game
