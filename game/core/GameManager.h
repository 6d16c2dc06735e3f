#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/GameData.h"

namespace game {

// The persistent game state: which level to play, whether the player is coming back from a
// level, and the player record. The first game manager publishes itself for the whole run; a later
// one (from a reload of its scene) survives scene changes too but is never published.
class GameManager : public engine::Component {
  ENGINE_COMPONENT(GameManager)

 public:
  static inline engine::Ref<GameManager> Instance;

  int32_t levelSelected = 0;  // also the level's index in the level list
  bool FromGamePlay = false;
  std::shared_ptr<GameData> GData;  // the run's one record (GameDataAsset)

  // Replaces the current scene by the named one at the end of this frame.
  void ChangeScene(const std::string& s);

 protected:
  void Awake() override;
  void OnGUI() override;
};

}  // namespace game
