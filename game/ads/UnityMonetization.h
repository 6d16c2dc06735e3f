#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "platform/ads/UnitySdk.h"

namespace game {

// Connects the ad manager to the "Unity" network, whose SDK caches its ads by itself: the adapter
// initialises it on its first frame and otherwise only asks for readiness and shows. Interstitials
// use the SDK's default placement; rewarded videos and the banner use named ones.
class UnityMonetization : public engine::Component {
  ENGINE_COMPONENT(UnityMonetization)

 public:
  enum class BannerAdPos { BOTTOM = 0, TOP = 1 };

  std::string UnityGameId;
  std::string RewardedPlacementId = "rewardedVideo";
  std::string BannerPlacementId = "bannerPlacement";
  BannerAdPos BannerAdPosition = BannerAdPos::BOTTOM;

  bool UnityInterstitialLoaded();
  void ShowInterstitialUnity();
  bool UnityRewardedLoaded();
  void ShowRewardedVideoUnity();
  void HandleShowResult(platform::ads::unity::ShowResult result);
  void SetBannerPosition();
  void ShowBanner();
  void DestoryBannerUnity();

 protected:
  void Start() override;

 private:
  // Polls every half second of game time until the banner placement is ready, then shows it.
  engine::Routine ShowBannerWhenReady();
};

}  // namespace game
