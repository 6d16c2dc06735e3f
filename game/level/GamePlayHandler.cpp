#include "game/level/GamePlayHandler.h"

#include <stdexcept>
#include <string>

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"
#include "game/ads/MonetizationManager.h"
#include "game/core/GameManager.h"
#include "game/core/PublishedInstance.h"
#include "game/level/LevelContext.h"
#include "game/level/LevelRules.h"
#include "game/level/ObjectiveHandler.h"
#include "game/level/PanelMotion.h"
#include "game/level/UIManager.h"

namespace game {

void GamePlayHandler::Awake() {
  PublishLastOneWins(instance, *this);
}

// Staging of the level, in the order the opening needs it.
void GamePlayHandler::Start() {
  if (GameManager* manager = GameManager::Instance.get()) manager->FromGamePlay = true;
  if (!record().GamePlayBanner)
    if (MonetizationManager* ads = AdManager()) ads->DestoryBanner();
  if (MamaAnim) MamaAnim->SetTrigger("WakingUp");
  StartCoroutine(StartCutCam());
  ItemToSteal();
  OnObjectivePannelShow();
  ActivateMarker();
}

engine::Routine GamePlayHandler::StartCutCam() {
  ActiveCutCams();
  if (const LevelSetting* level = CurrentLevelSetting())
    StartCutCamLength = level->OpeningShotSeconds;
  co_await engine::WaitForSeconds(StartCutCamLength);
  // After an early OK this start does nothing (see LevelStart).
  LevelStart();
}

void GamePlayHandler::ItemToSteal() {
  const LevelSetting* level = CurrentLevelSetting();
  if (!level) return;
  // The errand's own things come first: the items may stand among them.
  panel::SetActive(level->Chores.get(), true);
  for (const engine::Ref<engine::GameObject>& item : level->PickAble)
    if (item) item->SetActive(true);
}

void GamePlayHandler::OnObjectivePannelShow() {
  UIManager* ui = UIManager::instance.get();
  if (!ui || !ui->ObjectivePanel) return;
  engine::GameObject* panelObject = ui->ObjectivePanel.get();
  panelObject->SetActive(true);
  // Real time: the panel opens at its pace whatever the time scale.
  panel::ScaleTo(panel::Body(panelObject), {1.0f, 0.25f, engine::Ease::OutBounce, true},
                 panel::WhileAlive(*this, [panelObject = ui->ObjectivePanel](GamePlayHandler&) {
                   ObjectiveHandler* objective = ObjectiveHandler::Instance.get();
                   const std::string description =
                       objective ? objective->DescriptionFor(CurrentLevelNumber()) : "";
                   if (engine::GameObject* field = panel::BodyChild(panelObject.get(), 0))
                     if (auto* text = field->GetComponent<engine::Text>()) text->text = description;
                   if (objective) objective->WriteText(description);
                   // The banner goes now whatever the record says about banners in a level.
                   if (MonetizationManager* ads = AdManager()) ads->DestoryBanner();
                 }));
}

void GamePlayHandler::ActivateMarker() {
  const LevelSetting* level = CurrentLevelSetting();
  if (!level || !level->MarkerPos || !Marker) return;
  Marker->SetActive(true);
  engine::Transform& point = level->MarkerPos->transform();
  engine::Transform& marker = Marker->transform();
  marker.setPosition(point.position());
  marker.setRotation(point.rotation());
  marker.localScale = point.localScale;
}

// Only the first call starts the level: a second one, when the opening shot runs out after OK
// was pressed, would put a player who has walked off back on the spawn point.
void GamePlayHandler::LevelStart() {
  if (levelStarted_) return;
  levelStarted_ = true;
  if (UIManager* ui = UIManager::instance.get()) panel::SetActive(ui->ObjectivePanel.get(), false);
  offCutCams();
  panel::SetActive(PlayerCamera.get(), true);
  panel::SetActive(Mama.get(), false);
  ActivatePlayerAndPosition();
  panel::SetActive(PlayerCanvas.get(), true);
  const LevelSetting* level = CurrentLevelSetting();
  if (level && level->HintNumber && MainHintBtn) MainHintBtn->gameObject().SetActive(true);
  panel::SetActive(Timer.get(), true);
  engine::Time::setTimeScale(1.0f);
  PlayBackgroundMusic(&AudioClipsSource::GamePlayClip);
}

void GamePlayHandler::ActivatePlayerAndPosition() {
  if (!Player) return;
  const LevelSetting* level = CurrentLevelSetting();
  if (level && level->PlayerPos) {
    engine::Transform& spawn = level->PlayerPos->transform();
    Player->transform().setPosition(spawn.position());
    Player->transform().setRotation(spawn.rotation());
  }
  Player->SetActive(true);
  panel::SetActive(PlayerCamera.get(), true);
}

void GamePlayHandler::ActiveCutCams() {
  SwitchLevelCutCam(true);
}

void GamePlayHandler::offCutCams() {
  SwitchLevelCutCam(false);
}

// Only the level's own camera is touched; a list too short for the level switches nothing.
void GamePlayHandler::SwitchLevelCutCam(bool active) {
  const int32_t level = CurrentLevelNumber();
  for (size_t i = 0; i < CutCams.size(); ++i)
    if (static_cast<int32_t>(i) == level) panel::SetActive(CutCams[i].get(), active);
}

GameData& GamePlayHandler::record() const {
  if (!Gdata) throw std::logic_error("GamePlayHandler has no player record (Gdata)");
  return *Gdata;
}

}  // namespace game
