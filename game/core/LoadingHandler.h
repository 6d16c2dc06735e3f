#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"

namespace game {

// The loading screen: after a second at the bar's scene value, loads the gameplay scene in the
// background and fills the bar with its progress. The gameplay scene replaces this one by itself
// once it is built.
class LoadingHandler : public engine::Component {
  ENGINE_COMPONENT(LoadingHandler)

 public:
  engine::Ref<engine::Slider> slider;

  engine::Routine LoadGamePlay();

 protected:
  void Start() override;
};

}  // namespace game
