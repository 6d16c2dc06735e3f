#include "game/ads/AdmobMonetization.h"

#include <sstream>

#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/services/Log.h"
#include "game/ads/MonetizationManager.h"

namespace game {

namespace admob = platform::ads::admob;

namespace {
// An SDK event, handed from the SDK's thread to `handler` on the main thread while the adapter
// still exists. It goes to this runtime's own queue, taken here on the main thread: the SDK's
// thread must not look up the current runtime, which the main thread may change. The queue
// outlives the SDK, whose thread is joined before the runtime's queue goes.
template <class Args>
std::function<void(const Args&)> OnMainThread(AdmobMonetization& adapter,
                                              void (AdmobMonetization::*handler)(const Args&)) {
  engine::MainThreadQueue* queue = &engine::Runtime::current().mainThread();
  return [queue, self = engine::Ref<AdmobMonetization>(&adapter), handler](const Args& args) {
    queue->Post([self, handler, args] {
      if (AdmobMonetization* target = self.get()) (target->*handler)(args);
    });
  };
}
}  // namespace

void AdmobMonetization::Start() {
  rewardBasedVideoAd = &admob::RewardBasedVideoAd::Instance();
  admob::RewardBasedVideoAd& video = *rewardBasedVideoAd;
  video.OnAdLoaded.Subscribe(OnMainThread(*this, &AdmobMonetization::HandleRewardBasedVideoLoaded));
  video.OnAdFailedToLoad.Subscribe(
      OnMainThread(*this, &AdmobMonetization::HandleRewardBasedVideoFailedToLoad));
  video.OnAdOpening.Subscribe(
      OnMainThread(*this, &AdmobMonetization::HandleRewardBasedVideoOpened));
  video.OnAdStarted.Subscribe(
      OnMainThread(*this, &AdmobMonetization::HandleRewardBasedVideoStarted));
  video.OnAdRewarded.Subscribe(
      OnMainThread(*this, &AdmobMonetization::HandleRewardBasedVideoRewarded));
  video.OnAdClosed.Subscribe(OnMainThread(*this, &AdmobMonetization::HandleRewardBasedVideoClosed));
  video.OnAdLeavingApplication.Subscribe(
      OnMainThread(*this, &AdmobMonetization::HandleRewardBasedVideoLeftApplication));
}

void AdmobMonetization::LoadInterstitialAdmob() {
  RequestInterstitialAds();
}

// The interstitial it replaces is dropped unshown.
void AdmobMonetization::RequestInterstitialAds() {
  interstitial = admob::InterstitialAd::Create(AdmobInterstitialAd);
  const admob::AdRequest request = admob::AdRequest::Builder().Build();
  interstitial->OnAdClosed.Subscribe(
      OnMainThread(*this, &AdmobMonetization::Interstitial_OnAdClosed));
  interstitial->LoadAd(request);
}

bool AdmobMonetization::AdmobInterstitialLoaded() {
  if (interstitial && interstitial->IsLoaded()) return true;
  RequestInterstitialAds();
  return false;
}

void AdmobMonetization::ShowInterstitialAdmob() {
  if (interstitial) interstitial->Show();
}

void AdmobMonetization::Interstitial_OnAdClosed(const admob::EventArgs&) {
  RequestInterstitialAds();
}

void AdmobMonetization::LoadRewardedVideoAdmob() {
  RequestRewardBasedVideo();
}

// Before the first frame the shared object is reached directly: it is the same one.
void AdmobMonetization::RequestRewardBasedVideo() {
  admob::RewardBasedVideoAd& video =
      rewardBasedVideoAd ? *rewardBasedVideoAd : admob::RewardBasedVideoAd::Instance();
  video.LoadAd(admob::AdRequest::Builder().Build(), AdmobRewardedAd);
}

bool AdmobMonetization::AdmobRewardedLoaded() {
  if (rewardBasedVideoAd && rewardBasedVideoAd->IsLoaded()) return true;
  RequestRewardBasedVideo();
  return false;
}

void AdmobMonetization::ShowRewardedVideoAdmob() {
  if (rewardBasedVideoAd) rewardBasedVideoAd->Show();
}

void AdmobMonetization::HandleRewardBasedVideoLoaded(const admob::EventArgs&) {}

void AdmobMonetization::HandleRewardBasedVideoFailedToLoad(const admob::AdFailedToLoadEventArgs&) {}

void AdmobMonetization::HandleRewardBasedVideoOpened(const admob::EventArgs&) {
  engine::Log::Info("HandleRewardBasedVideoOpened event received");
}

void AdmobMonetization::HandleRewardBasedVideoStarted(const admob::EventArgs&) {
  engine::Log::Info("HandleRewardBasedVideoStarted event received");
}

void AdmobMonetization::HandleRewardBasedVideoClosed(const admob::EventArgs&) {
  engine::Log::Info("HandleRewardBasedVideoClosed event received");
  RequestRewardBasedVideo();
}

void AdmobMonetization::HandleRewardBasedVideoRewarded(const admob::Reward& args) {
  std::ostringstream line;
  line << "HandleRewardBasedVideoRewarded event received for " << args.Amount << " " << args.Type;
  engine::Log::Info(line.str());
  if (MonetizationManager* manager = MonetizationManager::instance.get())
    manager->RewardedVideoComplete();
}

void AdmobMonetization::HandleRewardBasedVideoLeftApplication(const admob::EventArgs&) {
  engine::Log::Info("HandleRewardBasedVideoLeftApplication event received");
}

void AdmobMonetization::AssignBannerPoitions() {
  if (BannerAdPosition == BannerAdPos::BOTTOM)
    BannerAdPOSITIONS = admob::AdPosition::Bottom;
  else if (BannerAdPosition == BannerAdPos::TOP)
    BannerAdPOSITIONS = admob::AdPosition::Top;
}

// A banner view left behind by an earlier show could never be removed again, so it goes first.
void AdmobMonetization::ShowBannerAdmob() {
  DestroyBannerAdmob();
  const admob::AdRequest request = admob::AdRequest::Builder().Build();
  bannerAd = std::make_unique<admob::BannerView>(AdmobBannerAd, admob::AdSize::SmartBanner,
                                                 BannerAdPOSITIONS);
  bannerAd->LoadAd(request);
}

void AdmobMonetization::DestroyBannerAdmob() {
  if (!bannerAd) return;
  bannerAd->Hide();
  bannerAd->Destroy();
  bannerAd.reset();
}

}  // namespace game
