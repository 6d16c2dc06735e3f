#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"

namespace content::gameplay {

// Shows the player's coins in a text, kept up to date, where coins can be spent.
class CoinCounter : public engine::Component {
  ENGINE_COMPONENT(CoinCounter)
 public:
  std::shared_ptr<game::GameData> record;
  engine::Ref<engine::Text> text;

  void OnEnable() override { Show(); }
  void Update() override { Show(); }

 private:
  void Show();
};

}  // namespace content::gameplay
