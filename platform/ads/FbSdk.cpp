/*
 * Runs ad loads and shows against the shared AdScreen and reports back through the callbacks set
 * on each ad. A load waits on a screen timer, sets `loaded_`, then calls its did-load or did-fail
 * callback; showing needs that flag. Callbacks go through Call, which falls silent after disposal,
 * and since a callback may release its ad, the code holds a shared_ptr while calling.
 */
#include "platform/ads/FbSdk.h"

#include "engine/core/Runtime.h"
#include "platform/ads/AdFillScript.h"

namespace platform::ads::fb {
namespace {
AdScreen& Screen() {
  return engine::Runtime::current().service<AdScreen>();
}
}  // namespace

void AudienceNetworkAds::Initialize() {
  engine::Runtime::current().service<AudienceNetworkAds>().initialized_ = true;
}

bool AudienceNetworkAds::IsInitialized() {
  return engine::Runtime::current().service<AudienceNetworkAds>().initialized_;
}

void AdObject::Register(engine::GameObject& object) {
  registered_ = &object;
}

// The flag is set before OnDispose, so the clean-up runs once and no callback fires from then on.
void AdObject::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  OnDispose();
}

void AdObject::StartLoad(AdKind kind, std::function<void(bool)> done) {
  if (disposed_) return;
  const FillRule rule = engine::Runtime::current().service<AdFillScript>().Get(kFb, kind);
  // Decided when the load starts: initializing the SDK during the latency does not rescue a load
  // begun earlier.
  const bool filled = rule.fill && !placementId_.empty() && AudienceNetworkAds::IsInitialized();
  std::weak_ptr<char> alive = alive_;
  Screen().After(rule.latency, [this, alive, done = std::move(done), filled] {
    // `alive` must be tested first, since `disposed_` belongs to an object that may no longer
    // exist.
    if (!alive.expired() && !disposed_) done(filled);
  });
}

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string placementId) {
  return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(placementId)));
}

void InterstitialAd::LoadAd() {
  LoadFullScreen(*this, AdKind::Interstitial, &InterstitialAd::InterstitialAdDidLoad,
                 &InterstitialAd::InterstitialAdDidFailWithError);
}

// Returns false without calling anything if no ad is loaded or the screen is taken; in the second
// case the ad stays loaded.
bool InterstitialAd::Show() {
  if (!IsValid()) return false;
  std::weak_ptr<InterstitialAd> weak = weak_from_this();
  const bool shown = Screen().Show(
      {kFb, AdKind::Interstitial, AdScreen::kInterstitialCloseDelay, 0.0, [weak](AdOutcome end) {
         auto self = weak.lock();  // kept while its callbacks may release it
         if (!self) return;
         // An ad that failed on screen reports its activity as destroyed instead of a close, so
         // exactly one of the two is called.
         if (end == AdOutcome::Failed)
           self->Call(self->interstitialAdActivityDestroyed);
         else
           self->Call(self->InterstitialAdDidClose);
       }});
  if (!shown) return false;
  loaded_ = false;
  Call(InterstitialAdWillLogImpression);
  return true;
}

std::shared_ptr<RewardedVideoAd> RewardedVideoAd::Create(std::string placementId) {
  return std::shared_ptr<RewardedVideoAd>(new RewardedVideoAd(std::move(placementId)));
}

void RewardedVideoAd::LoadAd() {
  LoadFullScreen(*this, AdKind::Rewarded, &RewardedVideoAd::RewardedVideoAdDidLoad,
                 &RewardedVideoAd::RewardedVideoAdDidFailWithError);
}

// Unlike the interstitial, `loaded_` is cleared when the video ends, so IsValid() stays true while
// it plays.
bool RewardedVideoAd::Show() {
  if (!IsValid()) return false;
  std::weak_ptr<RewardedVideoAd> weak = weak_from_this();
  const bool shown =
      Screen().Show({kFb, AdKind::Rewarded, 0.0, AdScreen::kVideoLength, [weak](AdOutcome end) {
                       auto self = weak.lock();
                       if (!self) return;
                       self->loaded_ = false;
                       if (end == AdOutcome::Failed) {
                         self->Call(self->rewardedVideoAdActivityDestroyed);
                         return;
                       }
                       // Success comes before close, and a video ended early gets only the close.
                       // If the success callback disposes the ad, Call suppresses the close.
                       if (end == AdOutcome::Completed) self->Call(self->RewardedVideoAdDidSucceed);
                       self->Call(self->RewardedVideoAdDidClose);
                     }});
  if (shown) Call(RewardedVideoAdWillLogImpression);
  return shown;
}

std::shared_ptr<AdView> AdView::Create(std::string placementId, AdSize) {
  return std::shared_ptr<AdView>(new AdView(std::move(placementId)));
}

// Disposal has to happen here: in the base destructor the virtual OnDispose would no longer reach
// this class, and the strip would stay up.
AdView::~AdView() {
  Dispose();
}

void AdView::LoadAd() {
  StartLoad(AdKind::Banner, [this](bool filled) {
    auto keep = shared_from_this();
    // A failed reload keeps what the view already shows.
    loaded_ = loaded_ || filled;
    Refresh();
    if (filled)
      Call(AdViewDidLoad);
    else
      Call(AdViewDidFailWithError, std::string("No fill"));
  });
}

// True means the place was accepted, not that a banner is visible; before a load has filled, the
// place is only remembered.
bool AdView::Show(double x, double y) {
  if (disposed_) return false;
  BannerSpot spot;
  spot.point = {static_cast<float>(x), static_cast<float>(y)};
  placed_ = spot;
  Refresh();
  return true;
}

bool AdView::Show(AdPosition position) {
  if (disposed_) return false;
  BannerSpot spot;
  spot.edge = position == AdPosition::TOP ? BannerEdge::Top : BannerEdge::Bottom;
  placed_ = spot;
  Refresh();
  return true;
}

// Loading and placing may happen in either order, as both end here and the strip appears once both
// are done. Calling it again with a new place moves the strip, which is keyed by this view.
void AdView::Refresh() {
  if (loaded_ && placed_ && !disposed_) Screen().ShowBanner(this, kFb, *placed_);
}

void AdView::OnDispose() {
  if (auto* runtime = engine::Runtime::currentOrNull())
    if (auto* screen = runtime->findService<AdScreen>()) screen->HideBanner(this);
}

}  // namespace platform::ads::fb
