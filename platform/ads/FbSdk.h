#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "platform/ads/AdScreen.h"

namespace engine {
class Runtime;
class GameObject;
}  // namespace engine

// A stand-in for the "Fb" network's SDK. Loads follow the runtime's AdFillScript and ads show on
// its AdScreen. Callbacks run on the main thread, and only while the object an ad was registered
// with exists; an ad that was never registered, or has been disposed, calls nothing.
namespace platform::ads::fb {

// The SDK must be started before any of its ads can load.
class AudienceNetworkAds {
 public:
  explicit AudienceNetworkAds(engine::Runtime&) {}
  static void Initialize();
  static bool IsInitialized();

 private:
  bool initialized_ = false;
};

// What every "Fb" ad object shares: its placement, its registration and its release.
class AdObject {
 public:
  explicit AdObject(std::string placementId) : placementId_(std::move(placementId)) {}
  virtual ~AdObject() = default;
  AdObject(const AdObject&) = delete;
  AdObject& operator=(const AdObject&) = delete;

  void Register(engine::GameObject& object);
  void Dispose();
  bool disposed() const { return disposed_; }

 protected:
  // Calls `callback` (if set) when the ad is still registered and not released.
  template <class F, class... Args>
  void Call(const F& callback, Args&&... args) const {
    if (!disposed_ && registered_ && callback) callback(std::forward<Args>(args)...);
  }
  // Starts a load of `kind`; `done(filled)` runs after the latency unless the ad is gone.
  void StartLoad(AdKind kind, std::function<void(bool)> done);
  // A full-screen ad's load: its readiness, then its did-load or did-fail callback.
  template <class Ad>
  void LoadFullScreen(Ad& ad, AdKind kind, std::function<void()> Ad::*didLoad,
                      std::function<void(const std::string&)> Ad::*didFail) {
    StartLoad(kind, [&ad, didLoad, didFail](bool filled) {
      auto keep = ad.shared_from_this();  // its callbacks may release it
      ad.loaded_ = filled;
      if (filled)
        ad.Call(ad.*didLoad);
      else
        ad.Call(ad.*didFail, std::string("No fill"));
    });
  }
  virtual void OnDispose() {}

  std::string placementId_;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
  engine::Ref<engine::GameObject> registered_;
  bool disposed_ = false;
  bool loaded_ = false;
};

class InterstitialAd : public AdObject, public std::enable_shared_from_this<InterstitialAd> {
 public:
  static std::shared_ptr<InterstitialAd> Create(std::string placementId);

  std::function<void()> InterstitialAdDidLoad;
  std::function<void(const std::string&)> InterstitialAdDidFailWithError;
  std::function<void()> InterstitialAdWillLogImpression;
  std::function<void()> InterstitialAdDidClick;
  std::function<void()> InterstitialAdDidClose;
  std::function<void()> interstitialAdActivityDestroyed;

  void LoadAd();
  bool IsValid() const { return loaded_ && !disposed_; }
  bool Show();

 private:
  friend class AdObject;
  using AdObject::AdObject;
};

class RewardedVideoAd : public AdObject, public std::enable_shared_from_this<RewardedVideoAd> {
 public:
  static std::shared_ptr<RewardedVideoAd> Create(std::string placementId);

  std::function<void()> RewardedVideoAdDidLoad;
  std::function<void(const std::string&)> RewardedVideoAdDidFailWithError;
  std::function<void()> RewardedVideoAdWillLogImpression;
  std::function<void()> RewardedVideoAdDidClick;
  std::function<void()> RewardedVideoAdDidSucceed;  // the network's server confirmed the reward
  std::function<void()> RewardedVideoAdDidFail;     // it did not
  std::function<void()> RewardedVideoAdDidClose;
  std::function<void()> rewardedVideoAdActivityDestroyed;

  void LoadAd();
  bool IsValid() const { return loaded_ && !disposed_; }
  bool Show();

 private:
  friend class AdObject;
  using AdObject::AdObject;
};

enum class AdSize { BANNER_HEIGHT_50 };
enum class AdPosition { TOP, BOTTOM };

// A banner view: shown where it was last placed, once it has something loaded.
class AdView : public AdObject, public std::enable_shared_from_this<AdView> {
 public:
  static std::shared_ptr<AdView> Create(std::string placementId, AdSize size);
  ~AdView() override;

  std::function<void()> AdViewDidLoad;
  std::function<void(const std::string&)> AdViewDidFailWithError;
  std::function<void()> AdViewWillLogImpression;
  std::function<void()> AdViewDidClick;

  void LoadAd();
  // At a screen point (reference pixels from the top-left corner), or at an edge.
  bool Show(double x, double y);
  bool Show(AdPosition position);

 private:
  using AdObject::AdObject;
  void OnDispose() override;
  void Refresh();

  std::optional<BannerSpot> placed_;
};

}  // namespace platform::ads::fb
