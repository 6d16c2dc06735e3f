#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ads/AdKind.h"

namespace engine {
class Runtime;
}

// A stand-in for the "Unity" network's SDK, which caches its ads by itself: once initialised with
// a game id it loads every placement, loads a placement again after each showing, and retries one
// that found no fill. Placements: "video" (the default, interstitials), "rewardedVideo" and
// "bannerPlacement". Loads follow the runtime's AdFillScript, ads show on its AdScreen, and
// callbacks run on the main thread.
namespace platform::ads::unity {

enum class ShowResult { Failed, Skipped, Finished };

struct ShowOptions {
  std::function<void(ShowResult)> resultCallback;
};

enum class BannerPosition { TOP_CENTER, BOTTOM_CENTER };

inline constexpr const char* kDefaultPlacement = "video";

// The SDK as a runtime service; the game reaches it through the static calls.
class Advertisement {
 public:
  explicit Advertisement(engine::Runtime& runtime);
  ~Advertisement();

  static void Initialize(const std::string& gameId);
  static bool isInitialized();
  static bool IsReady();
  static bool IsReady(const std::string& placementId);
  static void Show();
  static void Show(const std::string& placementId, ShowOptions options);

  class Banner {
   public:
    static void SetPosition(BannerPosition position);
    static void Show(const std::string& placementId);
    // Hidden, and kept unless `destroy`: a later Show brings it back.
    static void Hide(bool destroy = false);
  };

 private:
  struct Placement {
    AdKind kind;
    bool ready = false;
  };

  static Advertisement& Sdk();
  void Cache(const std::string& placementId);
  void ShowPlacement(const std::string& placementId, ShowOptions options);
  void ShowBanner(const std::string& placementId);

  std::map<std::string, Placement> placements_;
  bool initialised_ = false;
  BannerPosition bannerPosition_ = BannerPosition::BOTTOM_CENTER;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace platform::ads::unity
