#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"

namespace game {

// Level selection: opens the buttons of the levels the player may play (level i when
// i <= LevelCompleted), stores the chosen level and hands over to the loading screen.
class LevelSelection : public engine::Component {
  ENGINE_COMPONENT(LevelSelection)

 public:
  std::vector<engine::Ref<engine::Button>> LevelBtns;  // element i: the button of level i
  std::vector<engine::Ref<engine::GameObject>> Lock;   // the badge of each button
  std::shared_ptr<GameData> GData;

  void LevelSelect(int i);
  void MainMenuBackBtn();

 protected:
  void Start() override;
};

}  // namespace game
