#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The player name panel of the main menu, on the menu's EnterUrNamePanel: grows its Yes and No
// buttons in once the menu has opened the box, submits the typed name and shrinks the buttons
// out before the menu closes the box. Everything runs in real time, so the panel works whatever
// the time scale.
class NamePanelHandler : public engine::Component {
  ENGINE_COMPONENT(NamePanelHandler)

 public:
  engine::Ref<engine::GameObject> YesButton;
  engine::Ref<engine::GameObject> NoButton;
  engine::Ref<engine::Text> InputText;  // shows what the player typed

  void OpenNameHandlerPanel();
  void CloseNameHandlerPanel();
  void SetNamePannel();
};

}  // namespace game
