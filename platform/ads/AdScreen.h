#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "platform/ads/AdKind.h"

namespace engine {
class Runtime;
class GameObject;
class Text;
}  // namespace engine

namespace platform::ads {

// A full-screen ad as a network stand-in puts it up.
struct FullScreenAd {
  std::string network;
  AdKind kind = AdKind::Interstitial;
  double closableAfter = 0.0;  // real seconds before its close button shows
  double length = 0.0;         // > 0: a video that ends by itself, watched, after this long
  std::function<void(AdOutcome)> onEnd;
};

enum class BannerEdge { Top, Bottom };

// Where a banner strip sits: at an edge of the screen, or with its top-left corner at a point
// (reference pixels, y down) when no edge is given.
struct BannerSpot {
  std::optional<BannerEdge> edge;
  glm::vec2 point{0.0f};
};

struct BannerState {
  std::string network;
  BannerSpot spot;
};

// The phone's screen as the ad networks see it, shared by the three stand-ins.
//
// A full-screen ad covers the game with a panel naming its network and kind that takes every tap,
// and pauses the game as another activity would on a phone: the time scale drops to 0 and comes
// back when the ad ends, unless the game set a time scale of its own meanwhile. Its close button
// shows after `closableAfter`; a video counts down and ends watched when it reaches 0. Closing
// early ends a video as skipped and anything else as closed.
//
// Banners are strips along the top or bottom edge, one per network. Timers count real time on
// the runtime's clock, so a headless run is repeatable; everything here runs on the main thread.
// A runtime service: Runtime::service<AdScreen>().
class AdScreen : public engine::System {
 public:
  static constexpr int kFullScreenSortOrder = 1000;
  static constexpr int kBannerSortOrder = 900;
  // How the stand-ins' full-screen ads behave (real seconds).
  static constexpr double kInterstitialCloseDelay = 2.0;
  static constexpr double kVideoLength = 5.0;

  explicit AdScreen(engine::Runtime& runtime);
  ~AdScreen() override;
  AdScreen(const AdScreen&) = delete;
  AdScreen& operator=(const AdScreen&) = delete;

  // Runs `work` at the start of the first frame at least `realSeconds` from now.
  void After(double realSeconds, std::function<void()> work);

  // False (and nothing shown) while another full-screen ad is up.
  bool Show(FullScreenAd ad);
  // Ends the ad on screen that way; false when there is none.
  bool Finish(AdOutcome outcome);
  const FullScreenAd* showing() const { return showing_ ? &showing_->ad : nullptr; }

  // One strip per banner view (`owner`); showing it again moves it.
  void ShowBanner(const void* owner, const std::string& network, BannerSpot spot);
  void HideBanner(const void* owner);
  // The banner drawn last, if any is up.
  std::optional<BannerState> banner() const;

  void AfterFixedSteps() override;

 private:
  struct Timer {
    double due;
    std::function<void()> work;
  };
  struct OnScreen {
    FullScreenAd ad;
    double shownAt = 0.0;
    float pausedFrom = 1.0f;
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::Text> countdown;
  };
  struct Strip {
    std::string network;
    BannerSpot spot;
    engine::Ref<engine::GameObject> root;
    int order = 0;
  };

  double Now() const;
  void RunDueTimers();
  void StepFullScreen();
  void CloseByPlayer();

  engine::Runtime& runtime_;
  std::vector<Timer> timers_;
  std::unique_ptr<OnScreen> showing_;
  std::map<const void*, Strip> banners_;
  int bannerCount_ = 0;
};

}  // namespace platform::ads
