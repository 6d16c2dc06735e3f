#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The player record: one object for the whole run, shared by reference (std::shared_ptr) between
// every component that reads or changes it. Copying is ruled out so that no component can end up
// writing to a private copy by accident.
//
// Texts are optional because "no text" and "an empty text" are different things in the save form
// (null against ""), and the restore treats them differently.
struct GameData {
  // A new player has 500 coins: enough for two hints before any coin is earned.
  static constexpr int32_t kStartingCoins = 500;

  struct BlankTag {};

  // A new player's record: level 0 open, first run, no name, no ad configuration yet.
  GameData() = default;
  // Every field 0, false or null: what a saved copy starts from before its members are read.
  explicit GameData(BlankTag) : Coins(0), FirstTime(false) {}

  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;

  int32_t LevelCompleted = 0;
  int32_t TotalScores = 0;
  int32_t Coins = kStartingCoins;
  int32_t Cash = 0;
  std::optional<std::string> PlayerName;
  bool SetPlayerName = false;
  bool FirstTime = true;

  // Ad configuration, filled by the remote configuration.
  std::optional<std::string> FirstPriorityInterstitial;
  std::optional<std::string> SecondPriorityInterstitial;
  std::optional<std::string> ThirdPriorityInterstitial;
  std::optional<std::string> FirstPriorityRewarded;
  std::optional<std::string> SecondPriorityRewarded;
  std::optional<std::string> ThirdPriorityRewarded;
  std::optional<std::string> FirstPriorityBanner;
  std::optional<std::string> SecondPriorityBanner;
  std::optional<std::string> ThirdPriorityBanner;
  bool PlayButtonInstertial = false;
  bool LevelCompleteInstertial = false;
  bool LevelFailInstertial = false;
  bool PauseButtonInstertial = false;
  bool MenuButtonInstertial = false;
  bool GamePlayBanner = false;
  bool OtherBanner = false;
  bool RewardedVideoServer = false;
  std::optional<std::string> CompaignName;
  std::optional<std::string> CompaignURL;
  std::optional<std::string> CompaignImgUrl;
  bool ShowCompaign = false;
  bool GPtoMM = false;
};

}  // namespace game
