#include "game/level/MarkerScript.h"

#include "engine/core/GameObject.h"
#include "game/level/LevelContext.h"
#include "game/level/UIManager.h"

namespace game {
namespace {
constexpr int32_t kReachTheMarkerLevel = 0;
constexpr int32_t kWakeTheChildrenLevel = 2;
}  // namespace

void MarkerScript::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  const int32_t level = CurrentLevelNumber();
  if (level == kReachTheMarkerLevel) {
    // The wait runs on after the marker has hidden itself.
    StartCoroutine(Wait());
    gameObject().SetActive(false);
  } else if (level == kWakeTheChildrenLevel) {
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
