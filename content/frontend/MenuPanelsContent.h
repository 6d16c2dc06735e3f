#pragma once
#include "engine/core/GameObject.h"

namespace game {
class MainMenuHandler;
}

// The main menu's panels, by the child indices the menu addresses:
//   SettingPanel box:     0 Title, 1 MusicEnable, 2 EffectsEnable, 3 OpenInfopannel,
//                         4 CloseSetting (shown once open), 5 MusicCaption, 6 EffectsCaption
//   infoPanel:            box 0 InfoText (shown once open); panel child 1 CloseInfoPanel (same)
//   ExitPanel box:        0 ExitText, 1 OnExitBtn, 2 CloseExitPanel (all shown once open), 3 Title
//   EnterUrNamePanel box: 0 Title, 1 NameInput (its text InputText), 2 YesButton, 3 NoButton
namespace content::frontend {

void BuildMenuPanels(engine::GameObject& canvas, game::MainMenuHandler& menu);

}  // namespace content::frontend
