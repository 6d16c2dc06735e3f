/*
 * Ends the egg sequence: the button swaps the visibility of two child objects and starts the timed
 * win.
 */
#include "game/chores/PlaceEggOnPlate.h"

#include "game/chores/ChoreParts.h"
#include "game/level/LevelContext.h"

namespace game {
namespace {
constexpr double kWinWaitSeconds = 1.5;  // real time
}  // namespace

void PlaceEggOnPlate::OnTriggerEnter(engine::Collider& other) {
  if (chore::IsPlayer(other)) chore::Show(PlaceEggOnPlateBtn.get(), true);
}

// Only the player leaving hides the button here.
void PlaceEggOnPlate::OnTriggerExit(engine::Collider& other) {
  if (chore::IsPlayer(other)) chore::Show(PlaceEggOnPlateBtn.get(), false);
}

void PlaceEggOnPlate::OnPlateEggBtn() {
  chore::Show(PlaceEggOnPlateBtn.get(), false);
  // Nothing is moved, so both eggs must already exist as children in the scene. Without a pan the
  // plate's egg still shows and the win still follows.
  if (pan) chore::ShowChild(*pan, 0, false);
  chore::ShowChild(gameObject(), 0, true);
  StartCoroutine(Wait());
}

engine::Routine PlaceEggOnPlate::Wait() {
  co_await engine::WaitForSecondsRealtime(kWinWaitSeconds);
  OpenWinPanel();
}

}  // namespace game
