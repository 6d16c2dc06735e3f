/*
 * Runs the sink step from trigger to button to timed clean-up. The press closes this zone, opens
 * the towel's and starts the animation, sound and water. Wait then brings back the player panel
 * and sets the next objective.
 */
#include "game/chores/HandWash.h"

#include "game/chores/ChoreParts.h"
#include "game/level/LevelContext.h"
#include "game/level/UIManager.h"

namespace game {
namespace {
constexpr double kWashSeconds = 1.0;  // real time

// Looked up on each call, once to hide and once to show; a missing UIManager gives null, which
// Show ignores.
engine::GameObject* PlayerPanel() {
  UIManager* ui = UIManager::instance.get();
  return ui ? ui->PlayerPanel.get() : nullptr;
}

}  // namespace

void HandWash::OnTriggerEnter(engine::Collider& other) {
  if (chore::IsPlayer(other)) chore::Show(HandWashBtn.get(), true);
}

void HandWash::OnTriggerExit(engine::Collider&) {
  chore::Show(HandWashBtn.get(), false);
  chore::Show(Hands.get(), false);
}

void HandWash::OnHandWashBtn() {
  chore::Show(PlayerPanel(), false);
  chore::Show(HandWashBtn.get(), false);
  chore::EnableBox(&gameObject(), false);
  if (Hands) {
    Hands->SetActive(true);
    // This enables the animator on the hands themselves; the trigger below goes to anim, a
    // separate reference that may be unset.
    if (auto* handsAnim = Hands->GetComponent<engine::Animator>()) handsAnim->setEnabled(true);
  }
  if (anim) anim->SetTrigger("HandWash");
  chore::EnableBox(towel.get(), true);
  PlayEffect(&AudioClipsSource::RunningWater);
  chore::Show(RunningWater.get(), true);
  chore::Show(SinkWater.get(), true);
  StartCoroutine(Wait());
}

engine::Routine HandWash::Wait() {
  co_await engine::WaitForSecondsRealtime(kWashSeconds);
  chore::Show(PlayerPanel(), true);
  chore::Show(Hands.get(), false);
  chore::Show(RunningWater.get(), false);
  chore::Show(SinkWater.get(), false);
  SetMissionObjective("Now use towel Behind you");
}

}  // namespace game
