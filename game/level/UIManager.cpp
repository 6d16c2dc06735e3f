#include "game/level/UIManager.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/ads/MonetizationManager.h"
#include "game/core/LevelProgress.h"
#include "game/core/PublishedInstance.h"
#include "game/level/LevelContext.h"
#include "game/level/LevelRules.h"
#include "game/level/PanelMotion.h"
#include "game/level/RateusPanelHandler.h"

namespace game {
namespace {

using engine::Ease;
using panel::Body;
using panel::BodyChild;
using panel::Motion;
using panel::ScaleTo;
using Self = engine::Ref<UIManager>;

void ActivateBodyChildren(engine::GameObject* panelObject, std::initializer_list<size_t> indices,
                          bool active) {
  for (size_t index : indices) panel::SetActive(BodyChild(panelObject, index), active);
}

}  // namespace

void UIManager::Awake() {
  PublishFirstOneWins(instance, *this);
}

void UIManager::Start() {
  if (MissionObjective)
    if (const LevelSetting* level = CurrentLevelSetting())
      MissionObjective->text = level->Objective;
  StartCoroutine(HintButtonAnimator());
}

void UIManager::ShrinkPlayerPanel() {
  ScaleTo(PlayerPanel.get(), {0.0f, 0.25f});
}

void UIManager::GrowPlayerPanel() {
  ScaleTo(PlayerPanel.get(), {1.0f, 0.25f});
}

// The level stops only once the panel is fully open, so its animations run at normal speed.
void UIManager::OpenPausePanel() {
  PlayEffect(&AudioClipsSource::GenericButtonClip);
  ShrinkPlayerPanel();
  engine::GameObject* pause = PausePanel.get();
  panel::SetActive(pause, true);
  ScaleTo(Body(pause), {1.0f, 0.6f, Ease::OutBounce}, [self = Self(this), pause = PausePanel] {
    ScaleTo(BodyChild(pause.get(), 0), {1.0f, 0.6f, Ease::OutBounce}, [self, pause] {
      if (!self) return;
      ActivateBodyChildren(pause.get(), {1, 2, 3}, true);
      GameData& data = self->record();
      if (!data.FirstTime)
        if (MonetizationManager* ads = AdManager())
          ads->ShowInterstitialMediation(data.PauseButtonInstertial);
      engine::Time::setTimeScale(levels::kPausedTimeScale);
    });
  });
}

// Normal speed comes back at once, before the panel has finished closing.
void UIManager::ClosePausePanel() {
  engine::Time::setTimeScale(1.0f);
  engine::GameObject* pause = PausePanel.get();
  ActivateBodyChildren(pause, {3, 2, 1}, false);
  ScaleTo(BodyChild(pause, 0), {0.0f, 0.6f, Ease::InBounce}, [pause = PausePanel] {
    ScaleTo(Body(pause.get()), {0.0f, 0.6f, Ease::InBounce},
            [pause] { panel::SetActive(pause.get(), false); });
  });
  GrowPlayerPanel();
}

// A win that comes while the pause panel is up (the marker's real-time wait runs on through a
// pause) takes the pause panel away first: under its time scale the win panel would never grow,
// and its shade would cover the pause panel's buttons.
void UIManager::DismissPausePanel() {
  engine::GameObject* pause = PausePanel.get();
  if (!pause || !pause->activeSelf()) return;
  for (engine::GameObject* part : {Body(pause), BodyChild(pause, 0)}) {
    if (!part) continue;
    engine::Tween::Kill(*part);
    part->transform().localScale = glm::vec3(0.0f);
  }
  ActivateBodyChildren(pause, {3, 2, 1}, false);
  pause->SetActive(false);
  engine::Time::setTimeScale(1.0f);
}

void UIManager::OpenWinPanel() {
  DismissPausePanel();
  ShrinkPlayerPanel();
  PlayEffect(&AudioClipsSource::LevelSuccessClip);
  const int32_t level = CurrentLevelNumber();
  GameData& data = record();
  RaiseProgressAfterWin(data, level);

  engine::GameObject* win = WinPanel.get();
  panel::SetActive(win, true);
  ScaleTo(Body(win), {1.0f, 0.6f, Ease::OutBounce}, [win = WinPanel] {
    ScaleTo(BodyChild(win.get(), 3), {0.65f, 0.6f, Ease::OutBounce}, [win] {
      ActivateBodyChildren(win.get(), {0, 1, 2}, true);
      engine::Time::setTimeScale(levels::kPausedTimeScale);
    });
  });

  // At once, while the panel is still opening.
  if (!data.FirstTime)
    if (MonetizationManager* ads = AdManager())
      ads->ShowInterstitialMediation(data.LevelCompleteInstertial);
  if (const LevelSetting* entry = CurrentLevelSetting(); entry && entry->AsksForRating)
    OpenRateUsPanel();
  data.FirstTime = false;
  SendGameData();
}

void UIManager::OpenFailedPanel() {
  ShrinkPlayerPanel();
  engine::GameObject* failed = FailedPanel.get();
  panel::SetActive(failed, true);
  ScaleTo(Body(failed), {1.0f, 0.4f, Ease::OutBounce}, [self = Self(this), failed = FailedPanel] {
    ScaleTo(BodyChild(failed.get(), 2), {0.65f, 0.4f, Ease::OutBounce}, [self, failed] {
      if (!self) return;
      ActivateBodyChildren(failed.get(), {0, 1}, true);
      engine::Time::setTimeScale(levels::kPausedTimeScale);
      GameData& data = self->record();
      if (!data.FirstTime)
        if (MonetizationManager* ads = AdManager())
          ads->ShowInterstitialMediation(data.LevelFailInstertial);
      data.FirstTime = false;
      SendGameData();
    });
  });
}

// Grown in real time: the win panel lowers the time scale while this one is still coming in.
void UIManager::OpenRateUsPanel() {
  engine::GameObject* rateUs = RateUsPanel.get();
  panel::SetActive(rateUs, true);
  ScaleTo(Body(rateUs), {1.0f, 0.25f, Ease::OutBounce, true}, [rateUs = RateUsPanel] {
    if (!rateUs) return;
    if (auto* handler = rateUs->GetComponent<RateusPanelHandler>()) handler->OnRateUsPanelOpener();
  });
}

GameData& UIManager::record() const {
  if (!gdata) throw std::logic_error("UIManager has no player record (gdata)");
  return *gdata;
}

}  // namespace game
