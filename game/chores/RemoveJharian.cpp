/*
 * Clears weeds on contact and, at the target count, hides the driving interface and asks for the
 * win panel after a delay.
 */
#include "game/chores/RemoveJharian.h"

#include "engine/core/GameObject.h"
#include "game/chores/SwitchCntrols.h"
#include "game/level/LevelContext.h"
#include "game/level/UIManager.h"

namespace game {
namespace {
constexpr int32_t kWeeds = 17;
constexpr double kWinWaitRealSeconds = 2.0;
}  // namespace

void RemoveJharian::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Jharian")) {
    other.gameObject().SetActive(false);
    PlayEffect(&AudioClipsSource::CutCrop);
    ++j;
  }
  if (j == kWeeds) StartCoroutine(Wait());
}

engine::Routine RemoveJharian::Wait() {
  // Placed ahead of the delay so the controls go before the panel comes; a missing vehicle or
  // interface skips only this step.
  if (SwitchCntrols* vehicle = SwitchCntrols::instance.get())
    if (vehicle->VehicleUI) vehicle->VehicleUI->SetActive(false);
  co_await engine::WaitForSecondsRealtime(kWinWaitRealSeconds);
  if (UIManager* ui = UIManager::instance.get()) ui->OpenWinPanel();
}

}  // namespace game
