#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ads/ServerDataAds.h"
#include "game/core/GameData.h"

namespace engine {
class GameObject;
class Scene;
class Image;
class Sprite;
}  // namespace engine

namespace game {

// Builds a fresh copy of an object tree in a scene and returns its root: how a scene hands a
// component something to make again and again (the cross-promotion panel).
using ObjectTemplate = std::function<engine::GameObject&(engine::Scene&)>;

// The one place through which the game shows ads. It lives for the whole run and publishes itself
// in `instance`; callers reach it only through that slot. On its first frame it makes the three
// network adapters on its own object, hands them their ids and the banner position, and applies
// the remote ad configuration, holding that frame until the download has ended or failed.
//
// Interstitials and rewarded videos walk a waterfall over the networks in the order the record
// gives; banners come from the first network of the banner order alone. Two placements may open
// the game's own cross-promotion panel instead of an interstitial.
class MonetizationManager : public engine::Component {
  ENGINE_COMPONENT(MonetizationManager)

 public:
  enum class BannerAdPos { BOTTOM = 0, TOP = 1 };

  // The longest the configuration download may hold the first frame, and its largest body.
  static constexpr double kConfigTimeLimitSeconds = 3.0;
  // The campaign picture: the longest its download may take, its largest file and side.
  static constexpr double kPictureTimeLimitSeconds = 10.0;
  static constexpr size_t kPictureMaxBytes = 8 * 1024 * 1024;
  static constexpr int kPictureMaxSide = 4096;
  // Seconds of game time before a cross-promotion panel's close button shows.
  static constexpr float kCloseButtonDelay = 5.0f;

  static inline engine::Ref<MonetizationManager> instance;

 private:
  std::string url;

 public:
  std::shared_ptr<GameData> Gdata;

 private:
  int32_t countInterstitialPriority = 0;
  int32_t countRewardedPriority = 0;
  std::optional<std::string> Interstitialpriorirty;
  std::optional<std::string> Rewardedpriorirty;
  bool chk = true;

 public:
  ObjectTemplate CrossPromoCanvas;

 private:
  engine::Ref<engine::GameObject> NewCrossPromoCanvas;
  std::shared_ptr<const engine::Sprite> mySprite;
  engine::Ref<engine::Image> img;

 public:
  std::string UnityId;
  std::string AdmobInterstitialId, AdmobRewardedId, AdmobBannerId;
  std::string FBInterstitialId, FBRewardedId, FBBannerId;
  BannerAdPos BannerAdPosition = BannerAdPos::BOTTOM;

  // The address of the remote configuration: a setting of the scene that holds the manager.
  void SetUrl(std::string address) { url = std::move(address); }

  // Placements.
  void ShowInterstitialMediation(bool MediationCheck);
  void ShowInterstitialMainMenuToLevel(bool MediationCheck);
  void ShowInterstitialMediationGamePlayToMainMenu(bool MediationCheck, bool OurCheck);
  void ShowRewardedVideoMediation();
  void LoadInterstitialMediation();
  void LoadRewardedVideoMediation();
  void LoadBanner();
  void ShowBanner();
  void PriorityBanner(const std::optional<std::string>& priority);
  void DestoryBanner();
  void RewardedVideoComplete();

  // The two steps of each waterfall.
  void PriorityInterstitial();
  void SwitchInterstitial();
  void PriorityRewarded();
  void SwitchRewarded();
  void BannerPosition();

  // The remote configuration.
  void GdataInititalizationFromServer();
  template <class T>
  T _download_serialized_json_data(const std::string& address);
  void SetPriorityInterstitial(std::optional<std::string> first, std::optional<std::string> second,
                               std::optional<std::string> third);
  void SetPriorityRewarded(std::optional<std::string> first, std::optional<std::string> second,
                           std::optional<std::string> third);
  void SetPriorityBanner(std::optional<std::string> first, std::optional<std::string> second,
                         std::optional<std::string> third);

  // The cross-promotion panel.
  void ShowCrossPromo();
  void ActiveCloseButton();
  void CloseCrossPromo();
  void DownloadButton();
  engine::Routine DownloadImage();
  // How many panels this manager opened are still on screen (for the driver).
  int OpenCrossPromoCount() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  GameData& record() const;
  static std::string DownloadText(const std::string& address);

  bool discarded_ = false;
  std::vector<engine::Ref<engine::GameObject>> openedPanels_;
};

// Downloads the text at `address` and fills a new record from it: an empty record when the
// download fails or the text is empty. Throws AdConfigError when the text is not a record.
template <>
ServerDataAds MonetizationManager::_download_serialized_json_data<ServerDataAds>(
    const std::string& address);

}  // namespace game
