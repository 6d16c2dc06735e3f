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

  // ---- Placements the menus ask for; they show nothing until the ad networks come. ----
  // Main menu, first frame after a level: MediationCheck is MenuButtonInstertial, OurCheck GPtoMM.
  void ShowInterstitialMediationGamePlayToMainMenu(bool MediationCheck, bool OurCheck);
  // Play on the main menu (ShowCompaign) and level selection's first frame (PlayButtonInstertial).
  void ShowInterstitialMainMenuToLevel(bool MediationCheck);
  // The main menu's preloading, two seconds after its first frame.
  void LoadInterstitialMediation();
  void LoadBanner();
  void LoadRewardedVideoMediation();
};

}  // namespace game
