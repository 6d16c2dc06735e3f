/*
 * Ends the washing sequence: the button swaps the hanging towel for HandTowel, starts the drying
 * animation and begins the timed win.
 */
#include "game/chores/UseTowel.h"

#include "game/chores/ChoreParts.h"
#include "game/level/LevelContext.h"

namespace game {
namespace {
constexpr double kWinWaitSeconds = 1.5;  // real time
}  // namespace

void UseTowel::OnTriggerEnter(engine::Collider& other) {
  if (chore::IsPlayer(other)) chore::Show(UseTowelBtn.get(), true);
}

void UseTowel::OnTriggerExit(engine::Collider&) {
  chore::Show(UseTowelBtn.get(), false);
}

void UseTowel::OnTowelUseBtn() {
  chore::Show(UseTowelBtn.get(), false);
  if (towelSoakingHands) {
    towelSoakingHands->SetActive(true);
    if (auto* handsAnim = towelSoakingHands->GetComponent<engine::Animator>())
      handsAnim->setEnabled(true);
  }
  // Hidden in the same step that shows HandTowel, so one towel seems to change place.
  chore::ShowChild(gameObject(), 0, false);
  // The trigger goes to anim, not to the hands' animator enabled above; if unset, the win still
  // follows.
  if (anim) anim->SetTrigger("UseTowel");
  chore::Show(HandTowel.get(), true);
  StartCoroutine(Wait());
}

engine::Routine UseTowel::Wait() {
  co_await engine::WaitForSecondsRealtime(kWinWaitSeconds);
  OpenWinPanel();
}

}  // namespace game
