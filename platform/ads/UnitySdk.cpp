/*
 * Keeps a fixed set of placements filled and shows them on the shared AdScreen. Initialization
 * starts a caching cycle for each placement, which repeats until there is a fill and marks it
 * ready. Showing a full-screen placement uses up that readiness, and the end of the ad starts the
 * next cycle before the result is reported. The static calls all forward to the one service of the
 * current runtime.
 */
#include "platform/ads/UnitySdk.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "platform/ads/AdFillScript.h"
#include "platform/ads/AdScreen.h"

namespace platform::ads::unity {
namespace {
// A placement that found no fill tries again after its latency, but not more often than this.
constexpr double kRetrySeconds = 1.0;

AdScreen& Screen() {
  return engine::Runtime::current().service<AdScreen>();
}
}  // namespace

Advertisement::Advertisement(engine::Runtime&)
    : placements_{{kDefaultPlacement, {AdKind::Interstitial}},
                  {"rewardedVideo", {AdKind::Rewarded}},
                  {"bannerPlacement", {AdKind::Banner}}} {}

Advertisement::~Advertisement() = default;

Advertisement& Advertisement::Sdk() {
  return engine::Runtime::current().service<Advertisement>();
}

void Advertisement::Initialize(const std::string& gameId) {
  Advertisement& sdk = Sdk();
  // Without a game id the network knows no placements, so nothing ever becomes ready.
  if (sdk.initialised_ || gameId.empty()) return;
  // Set once, so a repeated call cannot start a second caching cycle for the same placement.
  sdk.initialised_ = true;
  for (auto& [id, placement] : sdk.placements_) sdk.Cache(id);
}

bool Advertisement::isInitialized() {
  return Sdk().initialised_;
}

bool Advertisement::IsReady() {
  return IsReady(kDefaultPlacement);
}

bool Advertisement::IsReady(const std::string& placementId) {
  const Advertisement& sdk = Sdk();
  auto it = sdk.placements_.find(placementId);
  // An unknown placement is simply not ready.
  return sdk.initialised_ && it != sdk.placements_.end() && it->second.ready;
}

void Advertisement::Show() {
  Sdk().ShowPlacement(kDefaultPlacement, {});
}

void Advertisement::Show(const std::string& placementId, ShowOptions options) {
  Sdk().ShowPlacement(placementId, std::move(options));
}

// The id must be a known placement, because at() throws otherwise. The fill rule is read again on
// each try, so a script changed meanwhile takes effect at the next one.
void Advertisement::Cache(const std::string& placementId) {
  const AdKind kind = placements_.at(placementId).kind;
  const FillRule rule = engine::Runtime::current().service<AdFillScript>().Get(kUnity, kind);
  std::weak_ptr<char> alive = alive_;
  Screen().After(rule.latency, [this, alive, placementId, rule] {
    if (alive.expired()) return;
    if (rule.fill) {
      placements_.at(placementId).ready = true;
      return;
    }
    // Waits out the rest of the retry interval: a latency of 0.3 leaves 0.7 seconds, while one of
    // 1.5 would give -0.5 and is raised to 0.
    Screen().After(std::max(kRetrySeconds - rule.latency, 0.0), [this, alive, placementId] {
      if (!alive.expired()) Cache(placementId);
    });
  });
}

void Advertisement::ShowPlacement(const std::string& placementId, ShowOptions options) {
  auto callback = std::move(options.resultCallback);
  auto it = placements_.find(placementId);
  // Banners are refused here because they go through ShowBanner. A refused show reports Failed
  // before this method returns.
  if (it == placements_.end() || !it->second.ready || it->second.kind == AdKind::Banner) {
    if (callback) callback(ShowResult::Failed);
    return;
  }
  const AdKind kind = it->second.kind;
  std::weak_ptr<char> alive = alive_;
  FullScreenAd ad{kUnity, kind, AdScreen::kInterstitialCloseDelay,
                  kind == AdKind::Rewarded ? AdScreen::kVideoLength : 0.0,
                  [this, alive, placementId, callback](AdOutcome end) {
                    if (alive.expired()) return;
                    Cache(placementId);
                    if (!callback) return;
                    // An outcome that is neither Completed nor Failed counts as Skipped, including
                    // an interstitial closed by its button.
                    if (end == AdOutcome::Completed)
                      callback(ShowResult::Finished);
                    else if (end == AdOutcome::Failed)
                      callback(ShowResult::Failed);
                    else
                      callback(ShowResult::Skipped);
                  }};
  // A rewarded video can be closed from the start, at the price of a Skipped result.
  if (kind == AdKind::Rewarded) ad.closableAfter = 0.0;
  if (!Screen().Show(std::move(ad))) {
    if (callback) callback(ShowResult::Failed);
    return;
  }
  // Cleared only after the screen accepted the ad, so one refused because another is up can be
  // shown later.
  it->second.ready = false;
}

// Takes effect at the next Show; a strip already up does not move.
void Advertisement::Banner::SetPosition(BannerPosition position) {
  Sdk().bannerPosition_ = position;
}

void Advertisement::Banner::Show(const std::string& placementId) {
  Sdk().ShowBanner(placementId);
}

// Does nothing if the banner is not ready, and does not remember the request, so the caller has to
// ask again. Readiness is not used up here, so a hidden banner can be shown again without a new
// load.
void Advertisement::ShowBanner(const std::string& placementId) {
  auto it = placements_.find(placementId);
  if (it == placements_.end() || it->second.kind != AdKind::Banner || !it->second.ready) return;
  BannerSpot spot;
  spot.edge = bannerPosition_ == BannerPosition::TOP_CENTER ? BannerEdge::Top : BannerEdge::Bottom;
  // The service itself is the strip's owner, so there is one strip at most, and Hide must pass the
  // same address to remove it.
  Screen().ShowBanner(this, kUnity, spot);
}

void Advertisement::Banner::Hide(bool) {
  // The stand-in keeps nothing beyond the strip, so destroying and hiding look the same.
  if (auto* runtime = engine::Runtime::currentOrNull())
    if (auto* screen = runtime->findService<AdScreen>()) screen->HideBanner(&Sdk());
}

}  // namespace platform::ads::unity
