#include "game/player/PlayerManager.h"

namespace game {

void PlayerManager::CallTheCowHome() {}

}  // namespace game
