#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "platform/ads/AdmobSdk.h"

namespace game {

// Connects the ad manager to the "Admob" network. Made by the manager on its own object, which
// then hands it the ad-unit ids and the banner position. The SDK delivers its events on a thread
// of its own; every handler here runs on the main thread, a frame later.
class AdmobMonetization : public engine::Component {
  ENGINE_COMPONENT(AdmobMonetization)

 public:
  enum class BannerAdPos { BOTTOM = 0, TOP = 1 };

  std::string AdmobInterstitialAd;
  std::string AdmobBannerAd;
  std::string AdmobRewardedAd;

 private:
  std::unique_ptr<platform::ads::admob::BannerView> bannerAd;

 public:
  BannerAdPos BannerAdPosition = BannerAdPos::BOTTOM;

 private:
  platform::ads::admob::AdPosition BannerAdPOSITIONS = platform::ads::admob::AdPosition::Bottom;
  platform::ads::admob::RewardBasedVideoAd* rewardBasedVideoAd = nullptr;
  std::shared_ptr<platform::ads::admob::InterstitialAd> interstitial;

 public:
  void LoadInterstitialAdmob();
  void RequestInterstitialAds();
  // True when the current interstitial has loaded; otherwise starts a fresh one.
  bool AdmobInterstitialLoaded();
  void ShowInterstitialAdmob();
  void Interstitial_OnAdClosed(const platform::ads::admob::EventArgs& e);

  void LoadRewardedVideoAdmob();
  void RequestRewardBasedVideo();
  // True when the rewarded video has loaded; otherwise starts a load.
  bool AdmobRewardedLoaded();
  void ShowRewardedVideoAdmob();
  void HandleRewardBasedVideoLoaded(const platform::ads::admob::EventArgs& args);
  void HandleRewardBasedVideoFailedToLoad(
      const platform::ads::admob::AdFailedToLoadEventArgs& args);
  void HandleRewardBasedVideoOpened(const platform::ads::admob::EventArgs& args);
  void HandleRewardBasedVideoStarted(const platform::ads::admob::EventArgs& args);
  void HandleRewardBasedVideoClosed(const platform::ads::admob::EventArgs& args);
  void HandleRewardBasedVideoRewarded(const platform::ads::admob::Reward& args);
  void HandleRewardBasedVideoLeftApplication(const platform::ads::admob::EventArgs& args);

  void AssignBannerPoitions();
  void ShowBannerAdmob();
  void DestroyBannerAdmob();

 protected:
  void Start() override;
};

}  // namespace game
