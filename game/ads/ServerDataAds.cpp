/*
 * Pairs each text of the remote ad configuration with its key, so that code can walk the record by
 * name instead of spelling out the fields. One macro writes both halves of a pair, and one
 * accessor hands out the finished table.
 */
#include "game/ads/ServerDataAds.h"

namespace game {

// The key text and the member pointer come from the same identifier, so renaming a member also
// renames its key. GPtoMM becomes {"GPtoMM", &ServerDataAds::GPtoMM}.
#define FARMDAY_AD_PROPERTY(name) \
  Property {                      \
#name, &ServerDataAds::name   \
  }

const std::array<ServerDataAds::Property, 22>& ServerDataAds::Properties() {
  // Built once, on the first call. A list shorter than 22 would still compile and leave null names
  // at the end.
  static const std::array<Property, 22> kProperties = {
      FARMDAY_AD_PROPERTY(PauseButtonInstertitial),
      FARMDAY_AD_PROPERTY(LevelCompleteInstertitial),
      FARMDAY_AD_PROPERTY(LevelFailInstertitial),
      FARMDAY_AD_PROPERTY(MainMenuInstertitial),
      FARMDAY_AD_PROPERTY(PlayButtonInstertitial),
      FARMDAY_AD_PROPERTY(OtherBanner),
      FARMDAY_AD_PROPERTY(GamePlayBanner),
      FARMDAY_AD_PROPERTY(FirstPriorityInsterstitial),
      FARMDAY_AD_PROPERTY(SecondPriorityInsterstitial),
      FARMDAY_AD_PROPERTY(ThirdPriorityInsterstitial),
      FARMDAY_AD_PROPERTY(FirstPriorityRewarded),
      FARMDAY_AD_PROPERTY(SecondPriorityRewarded),
      FARMDAY_AD_PROPERTY(ThirdPriorityRewarded),
      FARMDAY_AD_PROPERTY(FirstPriorityBanner),
      FARMDAY_AD_PROPERTY(SecondPriorityBanner),
      FARMDAY_AD_PROPERTY(ThirdPriorityBanner),
      FARMDAY_AD_PROPERTY(Rewarded),
      FARMDAY_AD_PROPERTY(CompaignName),
      FARMDAY_AD_PROPERTY(CompaignURL),
      FARMDAY_AD_PROPERTY(CompaignImgURL),
      FARMDAY_AD_PROPERTY(ShowCompaign),
      FARMDAY_AD_PROPERTY(GPtoMM),
  };
  return kProperties;
}

#undef FARMDAY_AD_PROPERTY

}  // namespace game
