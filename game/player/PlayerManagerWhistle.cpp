// The whistle's call reaches the cow's own state machine, which runs her home.
#include "game/creatures/EnemyScript.h"
#include "game/player/PlayerManager.h"

namespace game {

void PlayerManager::CallTheCowHome() {
  if (!AiCow) return;
  if (auto* cow = AiCow->GetComponent<EnemyScript>()) cow->currentState = EnemyStates::PatrolToHme;
}

}  // namespace game
