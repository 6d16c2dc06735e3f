/*
 * Splits a stick hit into its immediate effects and its delayed win, so that a caller runs
 * StickHit first and then starts WinAfterStickHit as a coroutine on its own component.
 */
#include "game/creatures/StickHit.h"

#include "engine/services/Log.h"
#include "game/level/GamePlayHandler.h"
#include "game/level/UIManager.h"

namespace game::creatures {
namespace {
constexpr double kWinWaitSeconds = 1.5;
}  // namespace

void StickHit(engine::Animator* wolf) {
  engine::Log::Info("pakra gaya");
  if (GamePlayHandler* director = GamePlayHandler::instance.get())
    if (director->PlayerCanvas) director->PlayerCanvas->SetActive(false);
  if (wolf) wolf->SetTrigger("Dead");
}

engine::Routine WinAfterStickHit() {
  co_await engine::WaitForSeconds(kWinWaitSeconds);
  if (UIManager* ui = UIManager::instance.get()) ui->OpenWinPanel();
}

}  // namespace game::creatures
