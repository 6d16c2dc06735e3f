/*
 * Fills buckets on contact, with no loading step first, and starts the timed win when the count
 * reaches the target.
 */
#include "game/chores/PlaceFoodInBuckets.h"

#include <string>

#include "engine/services/Log.h"
#include "game/chores/ChoreParts.h"
#include "game/level/LevelContext.h"

namespace game {
namespace {
constexpr int32_t kBuckets = 5;
constexpr double kWinWaitSeconds = 1.5;  // real time
}  // namespace

void PlaceFoodInBuckets::OnTriggerEnter(engine::Collider& other) {
  engine::Log::Info("Khana bucket hone laga");
  engine::GameObject& bucket = other.gameObject();
  if (!bucket.CompareTag("FoodBucket")) return;
  engine::Log::Info("Khana bucket hoo gaya");
  ++i;
  PlayEffect(&AudioClipsSource::PlaceFood);
  chore::ShowChild(bucket, 0, true);
  // A filled bucket stops reacting, so the count stands for different buckets.
  chore::EnableBox(&bucket, false);
  engine::Log::Info(std::to_string(i));
  // Exact equality holds on one contact, the one that takes i from 4 to 5.
  if (i == kBuckets) StartCoroutine(Wait());
}

engine::Routine PlaceFoodInBuckets::Wait() {
  co_await engine::WaitForSecondsRealtime(kWinWaitSeconds);
  OpenWinPanel();
}

}  // namespace game
