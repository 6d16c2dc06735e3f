/*
 * Animates the two buttons of the name panel and hands the typed name to the main menu. Opening
 * grows Yes and then No; closing shrinks them in reverse order and only then asks the menu to
 * close the box.
 */
#include "game/frontend/NamePanelHandler.h"

#include "engine/tween/Tween.h"
#include "game/frontend/MainMenuHandler.h"
#include "game/level/LevelContext.h"
#include "game/level/PanelMotion.h"

namespace game {

void NamePanelHandler::OpenNameHandlerPanel() {
  panel::ScaleTo(YesButton.get(), panel::kPopIn,
                 [no = NoButton] { panel::ScaleTo(no.get(), panel::kPopIn); });
}

void NamePanelHandler::CloseNameHandlerPanel() {
  // The menu is looked up when both tweens are over, not now, so a menu gone by then is skipped.
  panel::ScaleTo(NoButton.get(), panel::kPopOut, [yes = YesButton] {
    panel::ScaleTo(yes.get(), panel::kPopOut, [] {
      if (MainMenuHandler* menu = MainMenuHandler::instance.get()) menu->CloseEnterYourNamePanel();
    });
  });
  PlayEffect(&AudioClipsSource::GenericButtonClip);
}

// An empty name is refused with a shake (in game time); anything else is taken as typed.
void NamePanelHandler::SetNamePannel() {
  const std::string typed = InputText ? InputText->text : "";
  // A missing InputText counts as empty too, and the panel stays open.
  if (typed.empty()) {
    if (YesButton) engine::Tween::ShakeScale(*YesButton, 1.0f, 1.0f, 3, 90.0f, true);
    return;
  }
  CloseNameHandlerPanel();
  PlayEffect(&AudioClipsSource::GenericButtonClip);
  if (MainMenuHandler* menu = MainMenuHandler::instance.get()) menu->UpdatePlayerName(typed);
}

}  // namespace game
