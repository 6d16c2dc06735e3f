#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "platform/ads/EventThread.h"

namespace engine {
class Runtime;
}

// A stand-in for the "Admob" network's mobile-ads SDK. Loads follow the runtime's AdFillScript,
// ads show on its AdScreen, and, as with the real SDK on a phone, every event is delivered on the
// SDK's own thread: a handler that touches the game must hand its work to the main thread.
namespace platform::ads::admob {

// A request with no targeting and no extras.
struct AdRequest {
  class Builder {
   public:
    AdRequest Build() const { return {}; }
  };
};

struct EventArgs {};
struct AdFailedToLoadEventArgs {
  std::string Message;
};
struct Reward {
  std::string Type;
  double Amount = 0.0;
};

enum class AdPosition { Top, Bottom };
enum class AdSize { SmartBanner };  // the whole screen width, a height the SDK chooses

// Handlers subscribed on the main thread, called on the SDK's thread.
template <class Args>
class Event {
 public:
  using Handler = std::function<void(const Args&)>;
  void Subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
  const std::vector<Handler>& handlers() const { return handlers_; }

 private:
  std::vector<Handler> handlers_;
};

class InterstitialAd;
class RewardBasedVideoAd;

// The SDK as a runtime service: its event thread and its one shared rewarded-video object. Each
// frame ends once the events raised in it have been delivered, so that what their handlers hand
// to the main thread runs at the start of the next frame, and a headless run stays repeatable.
class MobileAds : public engine::System {
 public:
  explicit MobileAds(engine::Runtime& runtime);
  ~MobileAds() override;

  void EndOfFrame() override { events_.WaitUntilIdle(); }

  RewardBasedVideoAd& rewardBasedVideo() { return *rewarded_; }

  template <class Args>
  void Raise(const Event<Args>& event, Args args) {
    auto handlers = event.handlers();
    if (handlers.empty()) return;
    events_.Deliver([handlers = std::move(handlers), args = std::move(args)] {
      for (const auto& handler : handlers) handler(args);
    });
  }

 private:
  std::unique_ptr<RewardBasedVideoAd> rewarded_;
  EventThread events_;  // last: joined first, before the objects its events reach
};

class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
 public:
  static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);

  Event<EventArgs> OnAdClosed;

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return loaded_; }
  void Show();
  void Destroy();

 private:
  explicit InterstitialAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

  std::string adUnitId_;
  bool loaded_ = false;
  bool destroyed_ = false;
  int generation_ = 0;
};

class RewardBasedVideoAd {
 public:
  static RewardBasedVideoAd& Instance();  // of the current runtime

  Event<EventArgs> OnAdLoaded;
  Event<AdFailedToLoadEventArgs> OnAdFailedToLoad;
  Event<EventArgs> OnAdOpening;
  Event<EventArgs> OnAdStarted;
  Event<Reward> OnAdRewarded;
  Event<EventArgs> OnAdClosed;
  Event<EventArgs> OnAdLeavingApplication;

  void LoadAd(const AdRequest& request, const std::string& adUnitId);
  bool IsLoaded() const { return loaded_; }
  void Show();

 private:
  friend class MobileAds;
  explicit RewardBasedVideoAd(MobileAds& sdk) : sdk_(sdk) {}

  MobileAds& sdk_;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
  bool loaded_ = false;
  bool showing_ = false;
  int generation_ = 0;
};

class BannerView {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  // Shows the banner once it has loaded.
  void LoadAd(const AdRequest& request);
  void Hide();
  void Destroy();

 private:
  std::string adUnitId_;
  AdPosition position_;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
  bool hidden_ = false;
  int generation_ = 0;
};

}  // namespace platform::ads::admob
