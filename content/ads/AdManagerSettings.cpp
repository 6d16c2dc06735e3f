/*
 * Fills an ad manager with its settings, taking the player record and the configuration address
 * from runtime services and the rest from constants.
 */
#include "content/ads/AdManagerSettings.h"

#include "content/ads/CrossPromoTemplate.h"
#include "engine/core/Runtime.h"
#include "game/ads/AdConfigAddress.h"
#include "game/ads/MonetizationManager.h"
#include "game/core/GameDataAsset.h"

namespace content::ads {

void SetUpMonetizationManager(game::MonetizationManager& manager, engine::Runtime& runtime) {
  manager.Gdata = runtime.service<game::GameDataAsset>().record();
  manager.SetUrl(runtime.service<game::AdConfigAddress>().url);
  manager.UnityId = "farmday-unity-game";
  manager.AdmobInterstitialId = "farmday-admob-interstitial";
  manager.AdmobRewardedId = "farmday-admob-rewarded";
  manager.AdmobBannerId = "farmday-admob-banner";
  manager.FBInterstitialId = "farmday-fb-interstitial";
  manager.FBRewardedId = "farmday-fb-rewarded";
  manager.FBBannerId = "farmday-fb-banner";
  manager.BannerAdPosition = game::MonetizationManager::BannerAdPos::BOTTOM;
  // Stores the function, not a canvas, so nothing is built here. The scene that will own the
  // canvas is supplied by whoever calls it.
  manager.CrossPromoCanvas = MakeCrossPromoCanvas;
}

}  // namespace content::ads
