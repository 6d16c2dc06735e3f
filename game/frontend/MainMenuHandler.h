#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"

namespace game {

// The main menu: music, coin balance and name, the logo's pulse, the ads of a return from a level
// and their preloading, and the menu's buttons and panels (settings with the music and effects
// switches, information, exit, the player name panel).
//
// Each panel has its box as child 0; some of the box's children show only while it is fully open:
//   SettingPanel: box child 4
//   ExitPanel:    box children 0, 1, 2
//   infoPanel:    box child 0, and the panel's own child 1
class MainMenuHandler : public engine::Component {
  ENGINE_COMPONENT(MainMenuHandler)

 public:
  static inline engine::Ref<MainMenuHandler> instance;  // the first one made

  engine::Ref<engine::GameObject> Logo;
  engine::Ref<engine::GameObject> SettingPanel;
  engine::Ref<engine::GameObject> ExitPanel;
  engine::Ref<engine::GameObject> infoPanel;
  engine::Ref<engine::GameObject> EnterUrNamePanel;  // carries the NamePanelHandler
  engine::Ref<engine::Text> NameText;
  std::shared_ptr<GameData> GData;
  engine::Ref<engine::Button> EffectsButton;
  engine::Ref<engine::Button> MusicButton;
  engine::Ref<engine::Button> PlayBtn;
  std::shared_ptr<const engine::Sprite> EffectButtonEnable;
  std::shared_ptr<const engine::Sprite> EffectButtonDisable;
  std::shared_ptr<const engine::Sprite> MusicButtonEnable;
  std::shared_ptr<const engine::Sprite> MusicButtonDisable;
  std::string PrivacyPolicy;  // empty: the link opens nothing
  std::string RateUsAndriod;  // the store page; empty: the link opens nothing
  engine::Ref<engine::Text> MenuCoinText;
  bool musicStatus = true;
  bool effectStatus = true;

  void OnPlay();
  void OpenSettings();
  void CloseSetting();
  void MusicEnable();
  void EffectsEnable();
  void OpenInfopannel();
  void CloseInfoPanel();
  void OpenExitPannel();
  void CloseExitPanel();
  void OnExitBtn();
  void PrivacyBtnClick();
  void RateUsBtn();
  void LoadAds();

  // The name panel (see NamePanelHandler).
  void OpenEnterYourNamePanel();
  void CloseEnterYourNamePanel();
  void okButton();
  void UpdatePlayerName(const std::string& playerName);

  // Escape or the window's back gesture: closes the panel on top, or asks to leave the game.
  void Back();

 protected:
  void Awake() override;
  void Start() override;

 private:
  GameData& record() const;  // throws when the scene set no record
};

}  // namespace game
