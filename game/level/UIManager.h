#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"

namespace game {

// The panels over a running level and the ways a level ends: pause, win, fail, the continue
// offer after the first time-out, the scene-change buttons, the hint button and the dispatch of a
// watched rewarded video. Every completion path ends in OpenWinPanel.
//
// Each panel object has its body as first child (scale 0 while closed); the body's children are
// used by index:
//   pause:    0 inner frame grown in a second stage; 1, 2, 3 shown once open
//   win:      3 decoration grown to 0.65 in a second stage; 0, 1, 2 shown once open
//   fail:     2 decoration grown to 0.65 in a second stage; 0, 1 shown once open
//   continue: 0, 1 the two buttons, shown once open
class UIManager : public engine::Component {
  ENGINE_COMPONENT(UIManager)

 public:
  static inline engine::Ref<UIManager> instance;  // the first one made

  std::shared_ptr<GameData> gdata;
  engine::Ref<engine::GameObject> PlayerPanel;  // shrunk while a panel is open
  engine::Ref<engine::GameObject> PausePanel;
  engine::Ref<engine::GameObject> FailedPanel;
  engine::Ref<engine::GameObject> WinPanel;
  engine::Ref<engine::GameObject> ContinuePanel;
  engine::Ref<engine::GameObject> ObjectivePanel;
  engine::Ref<engine::GameObject> HintPanel;    // carries the HintPanelHandler
  engine::Ref<engine::GameObject> RateUsPanel;  // carries the RateusPanelHandler
  engine::Ref<engine::GameObject> TimerObject;  // carries the TimerScript
  engine::Ref<engine::Text> MissionObjective;
  engine::Ref<engine::Image> CrossHair;
  engine::Ref<engine::GameObject> OnHintButton;
  engine::Ref<engine::GameObject> OffHintButton;
  int32_t counterHintButton = 0;  // blink phase, 0 or 1

  void OpenPausePanel();
  void ClosePausePanel();
  void OpenWinPanel();
  void OpenFailedPanel();
  void OpenContinuePanel();
  void CloseContinuePanel();
  void WatchVideo();
  void CancelWatchVideo();
  void OnWatchVideoSuccessfully();
  void OnRewardedVideoChecker();
  void Restart();
  void MainMenu();
  void nextlvl();
  void OpenRateUsPanel();
  void OnHintButtonClick();
  engine::Routine HintButtonAnimator();

 protected:
  void Awake() override;
  void Start() override;

 private:
  GameData& record() const;  // throws when the scene set no record
  void DismissPausePanel();
  void ShrinkPlayerPanel();
  void GrowPlayerPanel();
  void PrepareToLeave();
  void ChangeSceneTo(const char* scene);
};

}  // namespace game
