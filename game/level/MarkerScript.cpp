#include "game/level/MarkerScript.h"

#include "engine/core/GameObject.h"
#include "game/level/LevelContext.h"
#include "game/level/UIManager.h"

namespace game {

// The level's entry says what the marker is for.
void MarkerScript::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  const LevelSetting* level = CurrentLevelSetting();
  const MarkerRole role = level ? level->Marker : MarkerRole::ShowsTheWay;
  if (role == MarkerRole::WinsTheLevel) {
    // The wait runs on after the marker has hidden itself.
    StartCoroutine(Wait());
    gameObject().SetActive(false);
  } else if (role == MarkerRole::WakesTheChildren) {
    if (WakeUpKidsBtn) WakeUpKidsBtn->gameObject().SetActive(true);
  }
}

void MarkerScript::WakeKidsUp() {
  if (WakeUpKidsBtn) WakeUpKidsBtn->gameObject().SetActive(false);
  if (Son) Son->SetTrigger("WakingUp");
  if (Daughter) Daughter->SetTrigger("WakingUp");
  StartCoroutine(Wait());
}

engine::Routine MarkerScript::Wait() {
  co_await engine::WaitForSecondsRealtime(3.0);
  if (UIManager* ui = UIManager::instance.get()) ui->OpenWinPanel();
  gameObject().SetActive(false);
}

}  // namespace game
