#include "engine/tween/Ease.h"
#include "game/ads/MonetizationManager.h"
#include "game/level/HintPanelHandler.h"
#include "game/level/LevelContext.h"
#include "game/level/PanelMotion.h"
#include "game/level/TimerScript.h"
#include "game/level/UIManager.h"

// The continue offer after the first time-out, and where a watched rewarded video goes.

namespace game {

using panel::Body;
using panel::BodyChild;
using panel::ScaleTo;

// The level goes on behind this panel: the time scale stays at 1.
void UIManager::OpenContinuePanel() {
  ShrinkPlayerPanel();
  engine::GameObject* offer = ContinuePanel.get();
  panel::SetActive(offer, true);
  ScaleTo(Body(offer), {1.0f, 0.4f, engine::Ease::OutBounce}, [offer = ContinuePanel] {
    panel::SetActive(BodyChild(offer.get(), 0), true);
    panel::SetActive(BodyChild(offer.get(), 1), true);
  });
}

void UIManager::CloseContinuePanel() {
  engine::GameObject* offer = ContinuePanel.get();
  panel::SetActive(BodyChild(offer, 0), false);
  panel::SetActive(BodyChild(offer, 1), false);
  ScaleTo(Body(offer), {0.0f, 0.4f, engine::Ease::InBounce},
          [offer = ContinuePanel] { panel::SetActive(offer.get(), false); });
  GrowPlayerPanel();
}

// Nothing more happens here: a reward, if any, comes back through OnRewardedVideoChecker.
void UIManager::WatchVideo() {
  PlayEffect(&AudioClipsSource::GenericButtonClip);
  if (MonetizationManager* ads = AdManager()) ads->ShowRewardedVideoMediation();
}

void UIManager::CancelWatchVideo() {
  PlayEffect(&AudioClipsSource::GenericButtonClip);
  panel::SetActive(ContinuePanel.get(), false);
  OpenFailedPanel();
}

// The reward goes to whichever of the two panels that ask for videos is open; with both or
// neither open it is dropped.
void UIManager::OnRewardedVideoChecker() {
  const bool hintOpen = HintPanel && HintPanel->activeInHierarchy();
  const bool continueOpen = ContinuePanel && ContinuePanel->activeInHierarchy();
  if (hintOpen && !continueOpen) {
    if (auto* hint = HintPanel->GetComponent<HintPanelHandler>()) hint->OnHIntSuccessfulyGot();
  } else if (!hintOpen && continueOpen) {
    OnWatchVideoSuccessfully();
  }
}

// 50 more seconds; the timer's time-out count stays, so the next time-out fails the level.
void UIManager::OnWatchVideoSuccessfully() {
  CloseContinuePanel();
  if (TimerObject)
    if (auto* timer = TimerObject->GetComponent<TimerScript>()) {
      timer->timeLeft = 50.0f;
      timer->LevelCompleteOrFailed = false;
      timer->clock = false;
    }
  GrowPlayerPanel();
}

}  // namespace game
