/*
 * Turns one back press into at most one action. The panels are tested from the topmost down and
 * the first active one decides, so a hint panel over a paused game closes before the pause panel
 * does.
 */
#include "game/frontend/LevelBack.h"

#include "engine/core/GameObject.h"
#include "game/level/HintPanelHandler.h"
#include "game/level/RateusPanelHandler.h"
#include "game/level/UIManager.h"

namespace game {
namespace {
// A panel reference that is not set counts as hidden.
bool Shown(const engine::Ref<engine::GameObject>& panel) {
  return panel && panel->activeSelf();
}
}  // namespace

void LevelBack(UIManager& ui) {
  if (Shown(ui.RateUsPanel)) {
    if (auto* rateUs = ui.RateUsPanel->GetComponent<RateusPanelHandler>())
      rateUs->OnRateUsPanelClosser();
  } else if (Shown(ui.HintPanel)) {
    if (auto* hint = ui.HintPanel->GetComponent<HintPanelHandler>()) hint->OnHintPanelCloser();
  } else if (Shown(ui.PausePanel)) {
    ui.ClosePausePanel();
  } else if (Shown(ui.WinPanel) || Shown(ui.FailedPanel)) {
    ui.MainMenu();
  } else if (Shown(ui.ObjectivePanel) || Shown(ui.ContinuePanel)) {
    // Ending the chain here keeps an active PlayerPanel underneath from being paused.
    return;
  } else if (Shown(ui.PlayerPanel)) {
    ui.OpenPausePanel();
  }
}

}  // namespace game
