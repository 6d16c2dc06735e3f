#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "game/level/HintPanelHandler.h"
#include "game/level/PanelMotion.h"
#include "game/level/UIManager.h"

// The hint button's blink and the opening of the hint panel; the panel's content is the
// HintPanelHandler's.

namespace game {

// Runs for the whole scene on every level, in real time, so the button blinks on while the game
// is paused (on levels without a hint it switches hidden objects).
engine::Routine UIManager::HintButtonAnimator() {
  while (true) {
    co_await engine::WaitForSecondsRealtime(0.5);
    const bool showOn = counterHintButton != 0;
    counterHintButton = showOn ? 0 : 1;
    panel::SetActive(OnHintButton.get(), showOn);
    panel::SetActive(OffHintButton.get(), !showOn);
  }
}

// The game stops at once, while the panel is still growing (in real time).
void UIManager::OnHintButtonClick() {
  panel::SetActive(PlayerPanel.get(), false);
  engine::GameObject* hint = HintPanel.get();
  panel::SetActive(hint, true);
  panel::ScaleTo(panel::Body(hint), {1.0f, 0.25f, engine::Ease::OutBounce, true},
                 [hint = HintPanel] {
                   if (!hint) return;
                   if (auto* handler = hint->GetComponent<HintPanelHandler>())
                     handler->OnHintPanelOpener();
                 });
  engine::Time::setTimeScale(0.0f);
}

}  // namespace game
