#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The one place through which the game shows ads. Callers reach it only through `instance`; with
// no ad manager in the run the slot reads empty and every placement is skipped by its caller.
//
// For now only the placements that a running level asks for exist, and they show nothing: the
// waterfall over the ad networks, the banner and the rest of the placements come with the ad
// networks themselves.
class MonetizationManager : public engine::Component {
  ENGINE_COMPONENT(MonetizationManager)

 public:
  static inline engine::Ref<MonetizationManager> instance;

  // Pause, win and fail panels; MediationCheck is the record's switch for that moment.
  void ShowInterstitialMediation(bool MediationCheck);
  // Watch-video buttons of the continue and hint panels.
  void ShowRewardedVideoMediation();
  // Level start, and again once the objective panel has opened.
  void DestoryBanner();
};

}  // namespace game
