/*
 * Turns load and show calls into timers and ads on the shared AdScreen, and reports the results as
 * events. Loads and ad endings run on the main thread, which changes the flags there and then
 * passes the events to the SDK's own thread. Since a timer or ad can outlast the object that
 * started it, callbacks hold weak pointers, and a generation number lets only the newest load
 * count.
 */
#include "platform/ads/AdmobSdk.h"

#include "engine/core/Runtime.h"
#include "platform/ads/AdFillScript.h"
#include "platform/ads/AdScreen.h"

namespace platform::ads::admob {
namespace {

MobileAds& Sdk() {
  return engine::Runtime::current().service<MobileAds>();
}
AdScreen& Screen() {
  return engine::Runtime::current().service<AdScreen>();
}

// Runs `done(filled)` once the load's latency has passed; an empty ad-unit id never fills.
void StartLoad(AdKind kind, const std::string& adUnitId, std::function<void(bool)> done) {
  // The rule is read when the load starts, so a later change to the script does not affect a load
  // already waiting.
  const FillRule rule = engine::Runtime::current().service<AdFillScript>().Get(kAdmob, kind);
  const bool filled = rule.fill && !adUnitId.empty();
  Screen().After(rule.latency, [done = std::move(done), filled] { done(filled); });
}

}  // namespace

MobileAds::MobileAds(engine::Runtime&) : rewarded_(new RewardBasedVideoAd(*this)) {}

MobileAds::~MobileAds() = default;

// The object must be owned by a shared_ptr because loading and showing call weak_from_this().
std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
  return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(adUnitId)));
}

void InterstitialAd::LoadAd(const AdRequest&) {
  if (destroyed_) return;
  // If a second load starts before the first is done, the first timer finds generation 2 instead
  // of its own 1 and leaves the result to the second.
  const int generation = ++generation_;
  std::weak_ptr<InterstitialAd> weak = weak_from_this();
  StartLoad(AdKind::Interstitial, adUnitId_, [weak, generation](bool filled) {
    auto self = weak.lock();
    if (!self || self->destroyed_ || self->generation_ != generation) return;
    self->loaded_ = filled;
  });
}

void InterstitialAd::Show() {
  if (!loaded_ || destroyed_) return;
  std::weak_ptr<InterstitialAd> weak = weak_from_this();
  // Shown once; while another ad covers the screen it stays loaded for a later show.
  const bool shown = Screen().Show(
      {kAdmob, AdKind::Interstitial, AdScreen::kInterstitialCloseDelay, 0.0, [weak](AdOutcome) {
         if (auto self = weak.lock()) Sdk().Raise(self->OnAdClosed, EventArgs{});
       }});
  if (shown) loaded_ = false;
}

// Permanent: later loads and shows return at once, and a load still waiting is dropped.
void InterstitialAd::Destroy() {
  destroyed_ = true;
  loaded_ = false;
}

RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
  return Sdk().rewardBasedVideo();
}

void RewardBasedVideoAd::LoadAd(const AdRequest&, const std::string& adUnitId) {
  if (showing_) return;
  const int generation = ++generation_;
  std::weak_ptr<char> alive = alive_;
  StartLoad(AdKind::Rewarded, adUnitId, [this, alive, generation](bool filled) {
    // `alive` comes first because the other tests read members of an object that may be gone.
    if (alive.expired() || generation_ != generation || showing_) return;
    loaded_ = filled;
    if (filled)
      sdk_.Raise(OnAdLoaded, EventArgs{});
    else
      sdk_.Raise(OnAdFailedToLoad, AdFailedToLoadEventArgs{"No fill"});
  });
}

// Events are queued in the order opening, started, then rewarded if the video was watched to its
// end, then closed. A refused show raises nothing and keeps the ad loaded.
void RewardBasedVideoAd::Show() {
  if (!loaded_ || showing_) return;
  std::weak_ptr<char> alive = alive_;
  const bool shown = Screen().Show(
      {kAdmob, AdKind::Rewarded, 0.0, AdScreen::kVideoLength, [this, alive](AdOutcome outcome) {
         if (alive.expired()) return;
         showing_ = false;
         if (outcome == AdOutcome::Completed) sdk_.Raise(OnAdRewarded, Reward{"coins", 1.0});
         sdk_.Raise(OnAdClosed, EventArgs{});
       }});
  if (!shown) return;
  loaded_ = false;
  showing_ = true;
  sdk_.Raise(OnAdOpening, EventArgs{});
  sdk_.Raise(OnAdStarted, EventArgs{});
}

BannerView::BannerView(std::string adUnitId, AdSize, AdPosition position)
    : adUnitId_(std::move(adUnitId)), position_(position) {}

BannerView::~BannerView() {
  Destroy();
}

void BannerView::LoadAd(const AdRequest&) {
  const int generation = ++generation_;
  std::weak_ptr<char> alive = alive_;
  StartLoad(AdKind::Banner, adUnitId_, [this, alive, generation](bool filled) {
    // A banner hidden while its load was waiting must not appear afterwards.
    if (alive.expired() || generation_ != generation || !filled || hidden_) return;
    BannerSpot spot;
    spot.edge = position_ == AdPosition::Top ? BannerEdge::Top : BannerEdge::Bottom;
    Screen().ShowBanner(this, kAdmob, spot);
  });
}

void BannerView::Hide() {
  hidden_ = true;
  // The view may be destroyed after the runtime, so a missing runtime or screen is accepted.
  if (auto* runtime = engine::Runtime::currentOrNull())
    if (auto* screen = runtime->findService<AdScreen>()) screen->HideBanner(this);
}

// Dropping `alive_` makes waiting loads expire. Repeating it is harmless, so the destructor can
// follow an explicit call.
void BannerView::Destroy() {
  Hide();
  alive_.reset();
}

}  // namespace platform::ads::admob
