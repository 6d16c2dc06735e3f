#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/GameData.h"

namespace game {

// The hint panel's content, on the UIManager's HintPanel: two offers (250 coins, or a rewarded
// video) that unlock the level's hint picture until the scene ends, and a back button. All of its
// animations run in real time, as the game stands still (time scale 0) while it is open.
class HintPanelHandler : public engine::Component {
  ENGINE_COMPONENT(HintPanelHandler)

 public:
  engine::Ref<engine::GameObject> CoinsBtn;      // scale 0 while closed
  engine::Ref<engine::GameObject> WatchideoBtn;  // scale 0 while closed
  engine::Ref<engine::GameObject> BackBtn;       // scale 0 while closed
  std::shared_ptr<GameData> Gdata;
  engine::Ref<engine::Image> HintImages;                              // hidden until unlocked
  std::vector<std::shared_ptr<const engine::Sprite>> LevelHintImage;  // by hint number
  int32_t HintIndex = 0;

  void OnHintPanelOpener();
  void OnHintPanelCloser();
  void CoinToHint();
  void WatchRewardedVideo();
  void OnHIntSuccessfulyGot();

 private:
  GameData& record() const;  // throws when the scene set no record
};

}  // namespace game
