#pragma once
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/core/LevelSetting.h"

namespace game {

// The director of the gameplay scene. One scene serves every level: the director reads the level
// number from the game manager, stages that level (opening shot, items, marker, objective panel)
// and starts it with LevelStart, called by the objective panel's OK button or by the end of the
// opening shot, whichever comes first; the other one then does nothing.
class GamePlayHandler : public engine::Component {
  ENGINE_COMPONENT(GamePlayHandler)

 public:
  static inline engine::Ref<GamePlayHandler> instance;  // the last one made

  std::shared_ptr<GameData> Gdata;
  std::vector<LevelSetting> GameLevel;  // element n is level n
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::GameObject> PlayerCamera;
  engine::Ref<engine::GameObject> PlayerCanvas;
  engine::Ref<engine::GameObject> Timer;  // its first activation starts the countdown
  engine::Ref<engine::GameObject> Marker;
  float StartCutCamLength = 0.0f;                        // only used by level numbers outside 0..11
  std::vector<engine::Ref<engine::GameObject>> CutCams;  // one per level, by level number
  engine::Ref<engine::GameObject> Mama;
  engine::Ref<engine::Animator> MamaAnim;
  engine::Ref<engine::Button> MainHintBtn;

  engine::Routine StartCutCam();
  void ItemToSteal();
  void OnObjectivePannelShow();
  void ActivateMarker();
  void LevelStart();
  void ActivatePlayerAndPosition();
  void ActiveCutCams();
  void offCutCams();

 protected:
  void Awake() override;
  void Start() override;

 private:
  GameData& record() const;  // throws when the scene set no record
  void SwitchLevelCutCam(bool active);

  bool levelStarted_ = false;
};

}  // namespace game
