/*
 * Runs the main menu: on start it fills the texts from the player record, shows the ad due after a
 * level and schedules the ad loading, and from then on it reacts to button presses. Panels grow
 * their box first and show the remaining children when it is done; closing hides those children
 * first and deactivates the panel last. The name panel is shared work with NamePanelHandler, which
 * is found on EnterUrNamePanel and calls back through the published instance. GData must be set
 * before Start.
 */
#include "game/frontend/MainMenuHandler.h"

#include <stdexcept>

#include "engine/services/Application.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/ads/MonetizationManager.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/OpenAddress.h"
#include "game/core/PublishedInstance.h"
#include "game/core/SceneNames.h"
#include "game/frontend/MenuPanels.h"
#include "game/frontend/NamePanelHandler.h"
#include "game/level/LevelContext.h"
#include "game/online/PlayFabManager.h"

namespace game {
namespace {

using engine::Ease;
using menu::BoxChild;
using menu::ShowAll;

constexpr float kLoadAdsAfter = 2.0f;  // game seconds after the menu's first frame

// Prefers the button's target graphic; if that is unset or not an Image, the Image on the button's
// own object is used. With neither, nothing changes.
void ShowSwitch(engine::Button* button, const std::shared_ptr<const engine::Sprite>& picture) {
  if (!button) return;
  auto* image = dynamic_cast<engine::Image*>(button->targetGraphic.get());
  if (!image) image = button->GetComponent<engine::Image>();
  if (image) image->overrideSprite = picture;
}

const char* TrueOrFalse(bool value) {
  return value ? "True" : "False";
}

}  // namespace

void MainMenuHandler::Awake() {
  // NamePanelHandler finds the menu through this reference, both to close the box and to submit
  // the name.
  PublishFirstOneWins(instance, *this);
}

void MainMenuHandler::Start() {
  // Fetched first, so a scene without a record fails here before any flag, text or ad is touched.
  GameData& data = record();
  if (GameManager* manager = GameManager::Instance.get(); manager && manager->FromGamePlay) {
    // GamePlayHandler sets this flag when a level starts. Clearing it here ties the ad below to
    // one return from a level; opening the menu again without playing shows none.
    manager->FromGamePlay = false;
    if (!data.FirstTime)
      if (MonetizationManager* ads = AdManager())
        ads->ShowInterstitialMediationGamePlayToMainMenu(data.MenuButtonInstertial, data.GPtoMM);
  }
  if (MenuCoinText) MenuCoinText->text = std::to_string(data.Coins);
  if (Logo) engine::Tween::ScaleTo(*Logo, 0.9f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
  // A punch of no length: it ends on its first frame with the button as it was.
  if (PlayBtn) engine::Tween::PunchRotation(PlayBtn->gameObject(), {1, 1, 0}, -1.0f, 10, 0.5f);
  PlayBackgroundMusic(&AudioClipsSource::MainMenuClip);
  if (NameText) {
    // A name never set and a name set to nothing both end up as an empty text, and either one
    // opens the name panel.
    NameText->text = data.PlayerName.value_or("");
    if (NameText->text.empty()) OpenEnterYourNamePanel();
  }
  // Invoked calls die with this component, so no check that it is still there is needed.
  Invoke([this] { LoadAds(); }, kLoadAdsAfter);
}

void MainMenuHandler::LoadAds() {
  MonetizationManager* ads = AdManager();
  if (!ads) return;
  ads->LoadInterstitialMediation();
  ads->LoadBanner();
  ads->LoadRewardedVideoMediation();
}

void MainMenuHandler::OnPlay() {
  if (PlayBtn) engine::Tween::ShakeScale(PlayBtn->gameObject(), 1.0f, 1.0f, 3, 90.0f, true);
  if (GameManager* manager = GameManager::Instance.get())
    manager->ChangeScene(scenes::kLevelSelection);
  PlayEffect(&AudioClipsSource::PlayButtonClick);
  const GameData& data = record();
  if (!data.FirstTime)
    if (MonetizationManager* ads = AdManager())
      ads->ShowInterstitialMainMenuToLevel(data.ShowCompaign);
}

void MainMenuHandler::OpenSettings() {
  PlayEffect(&AudioClipsSource::GenericButtonClip);
  // The callback copies the panel reference instead of capturing this component, so it does not
  // depend on the menu still being there when the box has finished growing.
  menu::Open(SettingPanel.get(), 0.6f, [panel = SettingPanel] { ShowAll(panel.get(), {4}, {}); });
}

void MainMenuHandler::CloseSetting() {
  PlayEffect(&AudioClipsSource::GenericButtonClip);
  // Child 4 goes before the box starts to shrink, because it may show only while the panel is
  // fully open.
  menu::HideAll(SettingPanel.get(), {4}, {});
  menu::Close(SettingPanel.get(), 0.6f);
}

void MainMenuHandler::MusicEnable() {
  // The status starts as true, so the first press gives false. The flipped value then picks the
  // picture, goes to the sound manager and ends up in the log.
  musicStatus = !musicStatus;
  if (!MusicButtonEnable && !MusicButtonDisable) return;
  ShowSwitch(MusicButton.get(), musicStatus ? MusicButtonEnable : MusicButtonDisable);
  if (SoundManager* sound = SoundManager::Instance()) sound->MusicEnabled(musicStatus);
  engine::Log::Info(std::string("Music Status") + TrueOrFalse(musicStatus));
}

void MainMenuHandler::EffectsEnable() {
  // Same order as in MusicEnable: flip first, then use the new value.
  effectStatus = !effectStatus;
  if (!EffectButtonEnable && !EffectButtonDisable) return;
  ShowSwitch(EffectsButton.get(), effectStatus ? EffectButtonEnable : EffectButtonDisable);
  if (SoundManager* sound = SoundManager::Instance()) sound->EffectsEnabled(effectStatus);
  engine::Log::Info(std::string("Effects Status") + TrueOrFalse(effectStatus));
}

// Two clicks sound: this one and the settings panel's own as it closes.
void MainMenuHandler::OpenInfopannel() {
  PlayEffect(&AudioClipsSource::GenericButtonClip);
  // This only starts the closing tween, so the settings box shrinks while the information box
  // grows, both over 0.6 seconds.
  CloseSetting();
  menu::Open(infoPanel.get(), 0.6f, [panel = infoPanel] { ShowAll(panel.get(), {0}, {1}); });
}

void MainMenuHandler::CloseInfoPanel() {
  PlayEffect(&AudioClipsSource::GenericButtonClip);
  // Child 1 belongs to the panel and sits beside the box, so shrinking the box would not take it
  // along. It has to be hidden explicitly.
  menu::HideAll(infoPanel.get(), {0}, {1});
  menu::Close(infoPanel.get(), 0.5f);
}

void MainMenuHandler::OpenExitPannel() {
  PlayEffect(&AudioClipsSource::GenericButtonClip);
  menu::Open(ExitPanel.get(), 0.6f, [panel = ExitPanel] { ShowAll(panel.get(), {0, 1, 2}, {}); });
}

// No click here.
void MainMenuHandler::CloseExitPanel() {
  menu::HideAll(ExitPanel.get(), {0, 1, 2}, {});
  menu::Close(ExitPanel.get(), 0.6f);
}

void MainMenuHandler::OnExitBtn() {
  engine::Application::Quit();
}

void MainMenuHandler::PrivacyBtnClick() {
  OpenAddress(PrivacyPolicy, "privacy policy");
}

void MainMenuHandler::RateUsBtn() {
  OpenAddress(RateUsAndriod, "store page");
}

void MainMenuHandler::OpenEnterYourNamePanel() {
  engine::GameObject* panel = EnterUrNamePanel.get();
  if (!panel) return;
  panel->SetActive(true);
  // Goes through ScaleBox and not menu::Open because the last field, true, selects real time, as
  // NamePanelHandler expects. Its buttons start to grow only after these 0.6 seconds.
  menu::ScaleBox(panel, {1.0f, 0.6f, Ease::OutBounce, true}, [panel = EnterUrNamePanel] {
    // The panel may have gone while the box was growing.
    if (!panel) return;
    if (auto* names = panel->GetComponent<NamePanelHandler>()) names->OpenNameHandlerPanel();
  });
  PlayEffect(&AudioClipsSource::GenericButtonClip);
}

// Last step of closing the name panel: NamePanelHandler calls this after both of its buttons have
// shrunk. The panel stays active until the box has reached 0.
void MainMenuHandler::CloseEnterYourNamePanel() {
  menu::ScaleBox(EnterUrNamePanel.get(), {0.0f, 0.6f, Ease::InBounce, true},
                 [panel = EnterUrNamePanel] {
                   if (panel) panel->SetActive(false);
                 });
}

// No check for an empty text on this path.
void MainMenuHandler::okButton() {
  engine::GameObject* field = BoxChild(EnterUrNamePanel.get(), 1);
  auto* input = field ? field->GetComponent<engine::InputField>() : nullptr;
  // A missing panel, box child or input field gives an empty name, which is still submitted.
  const std::string typed = input ? input->text() : "";
  engine::Log::Info(typed);
  UpdatePlayerName(typed);
}

// Both ways of submitting a name end here: okButton and NamePanelHandler::SetNamePannel.
void MainMenuHandler::UpdatePlayerName(const std::string& playerName) {
  PlayEffect(&AudioClipsSource::GenericButtonClip);
  if (NameText) NameText->text = playerName;
  GameData& data = record();
  // The record takes the name before the profile calls below, which are not passed the name
  // themselves.
  data.PlayerName = playerName;
  data.SetPlayerName = true;
  if (PlayFabManager* profile = PlayFabManager::Instance.get()) {
    profile->UpdatePlayerDisplayName();
    profile->SendGameData();
  }
  // Starts the closing chain: the handler shrinks its buttons and then calls
  // CloseEnterYourNamePanel.
  if (EnterUrNamePanel)
    if (auto* names = EnterUrNamePanel->GetComponent<NamePanelHandler>())
      names->CloseNameHandlerPanel();
}

// The panel on top goes first; with none open, the game asks whether to leave, as a phone would.
void MainMenuHandler::Back() {
  // A panel counts as open until its closing tween has deactivated it, so a second press during
  // that time goes to the same panel again and does not ask to leave. The name panel is closed
  // through its handler so that the buttons shrink before the box.
  if (menu::IsOpen(EnterUrNamePanel.get())) {
    if (auto* names = EnterUrNamePanel->GetComponent<NamePanelHandler>())
      names->CloseNameHandlerPanel();
  } else if (menu::IsOpen(ExitPanel.get())) {
    CloseExitPanel();
  } else if (menu::IsOpen(infoPanel.get())) {
    CloseInfoPanel();
  } else if (menu::IsOpen(SettingPanel.get())) {
    CloseSetting();
  } else {
    OpenExitPannel();
  }
}

GameData& MainMenuHandler::record() const {
  if (!GData) throw std::logic_error("MainMenuHandler has no player record (GData)");
  return *GData;
}

}  // namespace game
