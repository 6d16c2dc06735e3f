/*
 * Shows full-screen ads and banners in the persistent scene and times them by the real clock,
 * because a full-screen ad sets the game's time scale to 0. Show stores the ad in showing_,
 * StepFullScreen updates its close button and countdown, and Finish takes it down, whether the
 * player closes it or its length runs out. AfterFixedSteps runs the due timers first and then
 * steps the ad. Banners are kept apart, one per owner.
 */
#include "platform/ads/AdScreen.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdScreenWidgets.h"

namespace platform::ads {

AdScreen::AdScreen(engine::Runtime& runtime) : runtime_(runtime) {}

AdScreen::~AdScreen() = default;

double AdScreen::Now() const {
  return runtime_.clock().realTime;
}

// The work is never run from here: even with a delay of 0 it waits for a later RunDueTimers.
void AdScreen::After(double realSeconds, std::function<void()> work) {
  timers_.push_back({Now() + realSeconds, std::move(work)});
}

bool AdScreen::Show(FullScreenAd ad) {
  if (showing_) return false;
  auto screen = std::make_unique<OnScreen>();
  // Built before the move below, which empties ad.
  FullScreenWidgets widgets =
      MakeFullScreenAd(runtime_.persistentScene(), ad, [this] { CloseByPlayer(); });
  screen->ad = std::move(ad);
  screen->shownAt = Now();
  screen->root = widgets.root;
  screen->closeButton = widgets.closeButton;
  screen->countdown = widgets.countdown;
  screen->pausedFrom = engine::Time::timeScale();
  engine::Time::setTimeScale(0.0f);
  showing_ = std::move(screen);
  // Stepping right away gives the ad its countdown text from the start, and its close button too
  // when closableAfter is 0.
  StepFullScreen();
  return true;
}

bool AdScreen::Finish(AdOutcome outcome) {
  if (!showing_) return false;
  // Emptied before anything else, so onEnd can show another ad and a repeated Finish returns
  // false.
  std::unique_ptr<OnScreen> ended = std::move(showing_);
  // Hidden at once, so that the game below takes taps again in this very frame.
  if (engine::GameObject* root = ended->root.get()) {
    root->SetActive(false);
    engine::Destroy(*root);
  }
  // A time scale the game set while the ad was up (a panel that paused itself) stays.
  if (engine::Time::timeScale() == 0.0f) engine::Time::setTimeScale(ended->pausedFrom);
  if (ended->ad.onEnd) ended->ad.onEnd(outcome);
  return true;
}

void AdScreen::CloseByPlayer() {
  if (!showing_) return;
  Finish(showing_->ad.kind == AdKind::Rewarded ? AdOutcome::Skipped : AdOutcome::Closed);
}

void AdScreen::ShowBanner(const void* owner, const std::string& network, BannerSpot spot) {
  // An owner has one banner at a time, so its old strip is destroyed before the entry is replaced.
  HideBanner(owner);
  Strip strip;
  strip.network = network;
  strip.spot = spot;
  strip.root = &MakeBannerStrip(runtime_.persistentScene(), network, spot);
  strip.order = ++bannerCount_;
  banners_[owner] = strip;
}

void AdScreen::HideBanner(const void* owner) {
  auto it = banners_.find(owner);
  if (it == banners_.end()) return;
  if (engine::GameObject* root = it->second.root.get()) engine::Destroy(*root);
  banners_.erase(it);
}

std::optional<BannerState> AdScreen::banner() const {
  std::optional<BannerState> top;
  int topOrder = 0;
  for (const auto& [owner, strip] : banners_) {
    // Strips whose object is gone are passed over. Of the rest the latest shown wins: between
    // orders 2 and 5, the strip with 5 is returned.
    if (!strip.root || strip.order < topOrder) continue;
    top = BannerState{strip.network, strip.spot};
    topOrder = strip.order;
  }
  return top;
}

void AdScreen::AfterFixedSteps() {
  RunDueTimers();
  StepFullScreen();
}

void AdScreen::RunDueTimers() {
  const double now = Now();
  // Due work leaves timers_ before any of it runs, because work may call After, and growing the
  // list inside the loop would invalidate the iterator. A timer added that way waits for the next
  // call.
  std::vector<std::function<void()>> due;
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (it->due <= now) {
      due.push_back(std::move(it->work));
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& work : due) work();
}

void AdScreen::StepFullScreen() {
  if (!showing_) return;
  const double elapsed = Now() - showing_->shownAt;
  const FullScreenAd& ad = showing_->ad;
  if (elapsed >= ad.closableAfter)
    if (engine::GameObject* close = showing_->closeButton.get()) close->SetActive(true);
  if (engine::Text* countdown = showing_->countdown.get()) {
    // With a length the countdown runs to the reward, otherwise to the close button. Rounding up
    // avoids showing 0 s: length 30 with 12.4 s gone leaves 17.6, shown as "Reward in 18 s".
    const double left = ad.length > 0.0 ? ad.length - elapsed : ad.closableAfter - elapsed;
    const std::string prefix = ad.length > 0.0 ? "Reward in " : "Close in ";
    countdown->text =
        left > 0.0 ? prefix + std::to_string(static_cast<int>(std::ceil(left))) + " s" : "";
  }
  // Has to stay last: Finish destroys the object that ad refers to.
  if (ad.length > 0.0 && elapsed >= ad.length) Finish(AdOutcome::Completed);
}

}  // namespace platform::ads
