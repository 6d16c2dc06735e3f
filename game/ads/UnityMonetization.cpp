/*
 * Passes ad requests on to the Unity Ads SDK and carries a rewarded video's outcome back to the ad
 * manager. Start hands over the game id; a rewarded show then runs from the readiness test through
 * the SDK's callback to HandleShowResult. The banner takes a separate path, a routine that waits
 * for its placement.
 */
#include "game/ads/UnityMonetization.h"

#include "engine/core/Ref.h"
#include "engine/services/Log.h"
#include "game/ads/MonetizationManager.h"

namespace game {

using platform::ads::unity::Advertisement;
using platform::ads::unity::ShowResult;

void UnityMonetization::Start() {
  Advertisement::Initialize(UnityGameId);
}

bool UnityMonetization::UnityInterstitialLoaded() {
  return Advertisement::IsReady();
}

void UnityMonetization::ShowInterstitialUnity() {
  Advertisement::Show();
}

bool UnityMonetization::UnityRewardedLoaded() {
  return Advertisement::IsReady(RewardedPlacementId);
}

void UnityMonetization::ShowRewardedVideoUnity() {
  if (!Advertisement::IsReady(RewardedPlacementId)) return;
  platform::ads::unity::ShowOptions options;
  // The callback keeps a Ref instead of a bare this, and tests it, so a result that comes after
  // the adapter is gone is dropped.
  options.resultCallback = [self = engine::Ref<UnityMonetization>(this)](ShowResult result) {
    if (UnityMonetization* adapter = self.get()) adapter->HandleShowResult(result);
  };
  Advertisement::Show(RewardedPlacementId, std::move(options));
}

void UnityMonetization::HandleShowResult(ShowResult result) {
  switch (result) {
    case ShowResult::Failed:
      engine::Log::Error("The ad failed to be shown.");
      break;
    case ShowResult::Skipped:
      engine::Log::Info("The ad was skipped before reaching the end.");
      break;
    case ShowResult::Finished:
      // Only a video watched to its end reaches the manager; a failed or skipped one is just
      // logged. The slot may be empty.
      if (MonetizationManager* manager = MonetizationManager::instance.get())
        manager->RewardedVideoComplete();
      break;
  }
}

void UnityMonetization::SetBannerPosition() {
  using platform::ads::unity::BannerPosition;
  if (BannerAdPosition == BannerAdPos::BOTTOM)
    Advertisement::Banner::SetPosition(BannerPosition::BOTTOM_CENTER);
  else if (BannerAdPosition == BannerAdPos::TOP)
    Advertisement::Banner::SetPosition(BannerPosition::TOP_CENTER);
}

void UnityMonetization::ShowBanner() {
  StartCoroutine(ShowBannerWhenReady());
}

// Readiness is tested before the first wait, so a placement that is already loaded is shown
// without the half-second delay.
engine::Routine UnityMonetization::ShowBannerWhenReady() {
  while (!Advertisement::IsReady(BannerPlacementId)) co_await engine::WaitForSeconds(0.5);
  Advertisement::Banner::Show(BannerPlacementId);
}

void UnityMonetization::DestoryBannerUnity() {
  Advertisement::Banner::Hide();
}

}  // namespace game
