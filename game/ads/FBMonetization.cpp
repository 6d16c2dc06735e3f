/*
 * Runs the Fb SDK's interstitial, rewarded video and banner for the ad manager. Each load creates
 * a new SDK ad, attaches the callbacks and only then calls LoadAd; the load callback raises the
 * readiness flag for that kind. Closing an interstitial or a rewarded video disposes of it and
 * requests the next one, so the manager need not ask again. The banner has no such callback:
 * showing it starts its next load.
 */
#include "game/ads/FBMonetization.h"

#include "engine/core/Ref.h"
#include "engine/services/Log.h"
#include "game/ads/MonetizationManager.h"

namespace game {

namespace fb = platform::ads::fb;

namespace {
// A callback (of any arguments, which it ignores) that runs `step` on the adapter while it exists.
template <class F>
auto While(FBMonetization& adapter, F step) {
  // The callback holds a Ref instead of a plain reference, so one that arrives after the adapter
  // is gone finds null and does nothing.
  return [self = engine::Ref<FBMonetization>(&adapter), step](const auto&...) {
    if (FBMonetization* target = self.get()) step(*target);
  };
}
}  // namespace

void FBMonetization::Awake() {
  fb::AudienceNetworkAds::Initialize();
}

void FBMonetization::LoadInterstitialFB() {
  interstitialAd = fb::InterstitialAd::Create(FBInstertitialAd);
  interstitialAd->Register(gameObject());
  interstitialAd->InterstitialAdDidLoad = While(*this, [](FBMonetization& self) {
    self.didInterstitialClose = false;
    self.FbInterstitialLoaded = true;
  });
  interstitialAd->InterstitialAdDidFailWithError = [](const std::string&) {};
  interstitialAd->InterstitialAdWillLogImpression = [] {};
  interstitialAd->InterstitialAdDidClick = [] {};
  interstitialAd->InterstitialAdDidClose = While(*this, [](FBMonetization& self) {
    self.didInterstitialClose = true;
    // Disposed of before the reload, which puts a new ad in interstitialAd and lets go of this
    // one.
    if (self.interstitialAd) self.interstitialAd->Dispose();
    self.LoadInterstitialFB();
  });
  interstitialAd->interstitialAdActivityDestroyed = While(*this, [](FBMonetization& self) {
    // After a normal close the flag is already up and there is nothing to report. Only a destroy
    // with no close before it reaches the log.
    if (self.didInterstitialClose) return;
    engine::Log::Info("Interstitial activity destroyed without being closed first.");
    engine::Log::Info("Game should resume.");
  });
  interstitialAd->LoadAd();
}

void FBMonetization::ShowInterstitialFB() {
  if (!FbInterstitialLoaded || !interstitialAd) return;
  interstitialAd->Show();
  // Lowered at once, so the waterfall passes Fb over until the ad requested on closing has loaded.
  FbInterstitialLoaded = false;
}

void FBMonetization::LoadRewardedVideoFB() {
  rewardedVideoAd = fb::RewardedVideoAd::Create(FBRewardedAd);
  rewardedVideoAd->Register(gameObject());
  rewardedVideoAd->RewardedVideoAdDidLoad = While(*this, [](FBMonetization& self) {
    self.didRewardedClose = false;
    self.FbRewardedLoaded = true;
  });
  rewardedVideoAd->RewardedVideoAdDidFailWithError = [](const std::string&) {};
  rewardedVideoAd->RewardedVideoAdWillLogImpression = [] {};
  rewardedVideoAd->RewardedVideoAdDidClick = [] {};
  rewardedVideoAd->RewardedVideoAdDidFail = [] {};
  // The reward hangs on this callback and not on the close, so a video closed early earns nothing.
  // It needs no adapter, as it reaches the manager through its instance.
  rewardedVideoAd->RewardedVideoAdDidSucceed = [] {
    if (MonetizationManager* manager = MonetizationManager::instance.get())
      manager->RewardedVideoComplete();
  };
  rewardedVideoAd->RewardedVideoAdDidClose = While(*this, [](FBMonetization& self) {
    self.didRewardedClose = true;
    if (self.rewardedVideoAd) self.rewardedVideoAd->Dispose();
    self.FbRewardedLoaded = false;
    self.LoadRewardedVideoFB();
  });
  rewardedVideoAd->rewardedVideoAdActivityDestroyed = While(*this, [](FBMonetization& self) {
    if (self.didRewardedClose) return;
    engine::Log::Info("Rewarded video activity destroyed without being closed first.");
    engine::Log::Info("Game should resume. User should not get a reward.");
  });
  rewardedVideoAd->LoadAd();
}

// The flag stays up until the video is closed.
void FBMonetization::ShowRewardedVideoFB() {
  if (!FbRewardedLoaded || !rewardedVideoAd) return;
  rewardedVideoAd->Show();
}

void FBMonetization::LoadBannerFB() {
  if (adView) adView->Dispose();
  adView = fb::AdView::Create(FBBannerAd, fb::AdSize::BANNER_HEIGHT_50);
  adView->Register(gameObject());
  adView->AdViewDidLoad = While(*this, [](FBMonetization& self) { self.FbBannerLoaded = true; });
  adView->AdViewDidFailWithError =
      While(*this, [](FBMonetization& self) { self.FbBannerLoaded = false; });
  adView->AdViewWillLogImpression = [] {};
  adView->AdViewDidClick = [] {};
  adView->LoadAd();
}

// Shown whether or not the last load filled, then loaded again.
void FBMonetization::ShowBannerFB() {
  if (!adView) return;
  // The manager calls SetAdViewPosition right after this, which shows the view again at the bottom
  // or the top.
  adView->Show(0, 100);
  adView->LoadAd();
}

void FBMonetization::SetAdViewPosition() {
  if (!adView) return;
  if (BannerAdPosition == BannerAdPos::BOTTOM)
    adView->Show(fb::AdPosition::BOTTOM);
  else if (BannerAdPosition == BannerAdPos::TOP)
    adView->Show(fb::AdPosition::TOP);
}

void FBMonetization::DestroyBannerFB() {
  if (!adView) return;
  adView->Dispose();
  // With the pointer null, ShowBannerFB and SetAdViewPosition do nothing until LoadBannerFB makes
  // a new view.
  adView.reset();
}

void FBMonetization::OnDestroy() {
  if (rewardedVideoAd) rewardedVideoAd->Dispose();
  if (interstitialAd) interstitialAd->Dispose();
  if (adView) adView->Dispose();
}

}  // namespace game
