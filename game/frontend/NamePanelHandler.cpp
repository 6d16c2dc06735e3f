#include "game/frontend/NamePanelHandler.h"

#include "engine/tween/Tween.h"
#include "game/frontend/MainMenuHandler.h"
#include "game/level/LevelContext.h"
#include "game/level/PanelMotion.h"

namespace game {
namespace {
using Object = engine::Ref<engine::GameObject>;
constexpr panel::Motion kGrow = panel::kPopIn;
constexpr panel::Motion kShrink = panel::kPopOut;
}  // namespace

void NamePanelHandler::OpenNameHandlerPanel() {
  panel::ScaleTo(YesButton.get(), kGrow, [no = NoButton] { panel::ScaleTo(no.get(), kGrow); });
}

void NamePanelHandler::CloseNameHandlerPanel() {
  panel::ScaleTo(NoButton.get(), kShrink, [yes = YesButton] {
    panel::ScaleTo(yes.get(), kShrink, [] {
      if (MainMenuHandler* menu = MainMenuHandler::instance.get()) menu->CloseEnterYourNamePanel();
    });
  });
  PlayEffect(&AudioClipsSource::GenericButtonClip);
}

// An empty name is refused with a shake (in game time); anything else is taken as typed.
void NamePanelHandler::SetNamePannel() {
  const std::string typed = InputText ? InputText->text : "";
  if (typed.empty()) {
    if (YesButton) engine::Tween::ShakeScale(*YesButton, 1.0f, 1.0f, 3, 90.0f, true);
    return;
  }
  CloseNameHandlerPanel();
  PlayEffect(&AudioClipsSource::GenericButtonClip);
  if (MainMenuHandler* menu = MainMenuHandler::instance.get()) menu->UpdatePlayerName(typed);
}

}  // namespace game
