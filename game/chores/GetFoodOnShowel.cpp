/*
 * Handles two kinds of contact in one trigger: loading sets FoodOnShowel, and buckets count only
 * once that flag is set. Nothing here clears the flag, so one load is enough. The bucket count
 * then drives the objective text and the win.
 */
#include "game/chores/GetFoodOnShowel.h"

#include "engine/services/Log.h"
#include "game/chores/ChoreParts.h"
#include "game/level/LevelContext.h"
#include "game/player/PlayerManager.h"

namespace game {
namespace {
constexpr int32_t kBuckets = 5;
constexpr int32_t kLastButOne = 4;
constexpr double kWinWaitSeconds = 1.5;  // real time
}  // namespace

void GetFoodOnShowel::OnTriggerEnter(engine::Collider& other) {
  engine::Log::Info("fffffffffffffffffffffffffffffffffffffffffffff");
  engine::GameObject& thing = other.gameObject();
  if (thing.CompareTag("Showel")) {
    engine::Log::Info("Showel per food aa gya");
    // Only the visible load depends on the player; without one the flag is still set and filling
    // can go on.
    if (PlayerManager* player = PlayerManager::instance.get())
      if (player->ShowelFPS) chore::ShowChild(*player->ShowelFPS, 0, true);
    PlayEffect(&AudioClipsSource::PlaceFood);
    FoodOnShowel = true;
  }
  if (thing.CompareTag("FoodBucket") && FoodOnShowel) {
    engine::Log::Info("Khana bucket hoo gaya");
    ++i;
    chore::ShowChild(thing, 0, true);
    PlayEffect(&AudioClipsSource::PlaceFood);
    // Keeps a filled bucket from being counted on a later contact.
    chore::EnableBox(&thing, false);
    if (i == kLastButOne)
      SetMissionObjective("Now Goto Chicken Coop and put their food in teir tray.");
    if (i == kBuckets) StartCoroutine(Wait());
  }
}

engine::Routine GetFoodOnShowel::Wait() {
  co_await engine::WaitForSecondsRealtime(kWinWaitSeconds);
  OpenWinPanel();
}

}  // namespace game
