#pragma once
#include <cstdint>

namespace game {

// The creatures' states. A scene may start a creature in a state by number, so the numbers stay.
// The wolf never uses PatrolToHme.
enum class EnemyStates : int32_t {
  Patrolling = 0,
  Chasing = 1,
  Catch = 2,
  Idle = 3,
  PatrolToHme = 4,
};

}  // namespace game
