#include "game/chores/MilkingCowScript.h"

#include "game/chores/ChoreParts.h"
#include "game/level/LevelContext.h"
#include "game/player/PlayerManager.h"

namespace game {
namespace {
constexpr double kWinWaitSeconds = 2.0;  // real time
}  // namespace

// Only a player who has taken the bucket; one who came first has to step out and back in.
void MilkingCowScript::OnTriggerEnter(engine::Collider& other) {
  if (!chore::IsPlayer(other)) return;
  PlayerManager* player = PlayerManager::instance.get();
  if (player && player->BucketPicked) chore::Show(MilkCowBtn.get(), true);
}

void MilkingCowScript::OnTriggerExit(engine::Collider&) {
  chore::Show(MilkCowBtn.get(), false);
}

void MilkingCowScript::OnMilkingBtn() {
  chore::Show(MilkCowBtn.get(), false);
  PlayEffect(&AudioClipsSource::CowMuh);
  chore::Show(FilledMilkBucket.get(), true);
  if (anim) anim->SetTrigger("MuhCow");
  StartCoroutine(Wait());
}

engine::Routine MilkingCowScript::Wait() {
  co_await engine::WaitForSecondsRealtime(kWinWaitSeconds);
  OpenWinPanel();
}

}  // namespace game
