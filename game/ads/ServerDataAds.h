#pragma once
#include <array>
#include <optional>
#include <string>

namespace game {

// The remote ad configuration as the server sends it: one text per key, none where the document
// leaves a key out. The property names are the document's keys, letter for letter, misspellings
// included. A new record has every property none.
struct ServerDataAds {
  using Text = std::optional<std::string>;

  Text PauseButtonInstertitial;
  Text LevelCompleteInstertitial;
  Text LevelFailInstertitial;
  Text MainMenuInstertitial;
  Text PlayButtonInstertitial;
  Text OtherBanner;
  Text GamePlayBanner;
  Text FirstPriorityInsterstitial;
  Text SecondPriorityInsterstitial;
  Text ThirdPriorityInsterstitial;
  Text FirstPriorityRewarded;
  Text SecondPriorityRewarded;
  Text ThirdPriorityRewarded;
  Text FirstPriorityBanner;
  Text SecondPriorityBanner;
  Text ThirdPriorityBanner;
  Text Rewarded;
  Text CompaignName;
  Text CompaignURL;
  Text CompaignImgURL;
  Text ShowCompaign;
  Text GPtoMM;

  struct Property {
    const char* name;
    Text ServerDataAds::*field;
  };
  // Every property with its key, in declaration order.
  static const std::array<Property, 22>& Properties();
};

}  // namespace game
