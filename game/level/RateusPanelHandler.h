#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

// The rate-us panel of the gameplay scene (the UIManager's RateUsPanel, opened after a win on
// levels 4, 8 and 11). Brings its content in one element after another and takes it away in the
// reverse order, in real time: the win panel has stopped the game by then. Only the stars' pulse
// runs in game time.
class RateusPanelHandler : public engine::Component {
  ENGINE_COMPONENT(RateusPanelHandler)

 public:
  engine::Ref<engine::Image> stars;
  engine::Ref<engine::Button> RateusNowBtn;
  engine::Ref<engine::Button> MaybLAterBtn;
  engine::Ref<engine::Button> BackBtn;  // shown only while fully open
  std::string RateUsAndriod;            // the store page

  void OnRateUsPanelOpener();
  void OnRateUsPanelClosser();
  void RateUsButtonClick();
};

}  // namespace game
