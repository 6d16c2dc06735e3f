#include "game/ads/MonetizationManager.h"

namespace game {

// No ad network is wired yet, so there is nothing to show or remove.
void MonetizationManager::ShowInterstitialMediation(bool /*MediationCheck*/) {}

void MonetizationManager::ShowRewardedVideoMediation() {}

void MonetizationManager::DestoryBanner() {}

}  // namespace game
