#include "game/ads/MonetizationManager.h"

namespace game {

// No ad network is wired yet, so there is nothing to show or remove.
void MonetizationManager::ShowInterstitialMediation(bool /*MediationCheck*/) {}

void MonetizationManager::ShowRewardedVideoMediation() {}

void MonetizationManager::DestoryBanner() {}

// ---- Placements the menus ask for; they show nothing until the ad networks come. ----

void MonetizationManager::ShowInterstitialMediationGamePlayToMainMenu(bool, bool) {}

void MonetizationManager::ShowInterstitialMainMenuToLevel(bool) {}

void MonetizationManager::LoadInterstitialMediation() {}

void MonetizationManager::LoadBanner() {}

void MonetizationManager::LoadRewardedVideoMediation() {}

}  // namespace game
