#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "platform/ads/FbSdk.h"

namespace game {

// Connects the ad manager to the "Fb" network. It starts the SDK the moment it is made and keeps
// readiness flags of its own, which the manager's waterfalls read. Callbacks come on the main
// thread.
class FBMonetization : public engine::Component {
  ENGINE_COMPONENT(FBMonetization)

 public:
  enum class BannerAdPos { BOTTOM = 0, TOP = 1 };

  std::string FBInstertitialAd;
  std::string FBBannerAd;
  std::string FBRewardedAd;
  bool FbInterstitialLoaded = false;
  bool FbRewardedLoaded = false;
  bool FbBannerLoaded = false;

 private:
  std::shared_ptr<platform::ads::fb::InterstitialAd> interstitialAd;
  bool didInterstitialClose = false;
  std::shared_ptr<platform::ads::fb::AdView> adView;

 public:
  BannerAdPos BannerAdPosition = BannerAdPos::BOTTOM;

 private:
  std::shared_ptr<platform::ads::fb::RewardedVideoAd> rewardedVideoAd;
  bool didRewardedClose = false;

 public:
  void LoadInterstitialFB();
  void ShowInterstitialFB();
  void LoadRewardedVideoFB();
  void ShowRewardedVideoFB();
  void LoadBannerFB();
  void ShowBannerFB();
  void SetAdViewPosition();
  void DestroyBannerFB();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
