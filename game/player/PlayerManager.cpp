/*
 * Tracks the item zone the player stands in and what taking the item does. Trigger reports set
 * grabItem and GrabObj, which GrabItem uses to count itemToSteal down and hide the item before
 * EquipForLevel acts on the level's GrabRole. Once the count is zero on a level with LastItemWins,
 * Wait opens the win panel.
 */
#include "game/player/PlayerManager.h"

#include <string>

#include "engine/services/Log.h"
#include "game/core/PublishedInstance.h"
#include "game/level/LevelContext.h"
#include "game/player/GrabThingsScript.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void PlayerManager::Awake() {
  PublishFirstOneWins(instance, *this);
}

void PlayerManager::Start() {
  grabItem = false;
  const LevelSetting* level = CurrentLevelSetting();
  // Without a level entry the count is 0, and GrabItem returns before it looks at it.
  itemToSteal = level ? static_cast<int32_t>(level->PickAble.size()) : 0;
  engine::Log::Info("First" + std::to_string(itemToSteal));
}

// The last item zone reported in a step is the one a grab takes.
void PlayerManager::OnTriggerStay(engine::Collider& other) {
  engine::GameObject& zone = other.gameObject();
  if (zone.CompareTag("itemstoGrab")) {
    engine::Log::Info("item available");
    auto* latch = zone.GetComponent<GrabThingsScript>();
    // GrabMe is set by the zone's own stay handler. If this one runs first, the button waits for
    // the next report.
    if (latch && latch->GrabMe) {
      engine::Log::Info("ready to Steal item");
      grabItem = true;
      Show(GrabButton, true);
      GrabObj = &zone;
    }
  }
  if (zone.CompareTag("Pipe") && SpannerPicked && SpannerBtn)
    SpannerBtn->gameObject().SetActive(true);
}

void PlayerManager::OnTriggerExit(engine::Collider& other) {
  engine::GameObject& zone = other.gameObject();
  if (zone.CompareTag("itemstoGrab")) {
    grabItem = false;
    Show(GrabButton, false);
  }
  if (zone.CompareTag("Pipe") && SpannerBtn) SpannerBtn->gameObject().SetActive(false);
}

void PlayerManager::GrabItem() {
  const LevelSetting* level = CurrentLevelSetting();
  // A level without items also ends here, otherwise its count of 0 would pass for the last item
  // taken.
  if (!level || level->PickAble.empty()) return;
  if (grabItem) {
    engine::Log::Info("item Grabbed");
    engine::Log::Info(std::to_string(itemToSteal));
    --itemToSteal;
    engine::Log::Info("After" + std::to_string(itemToSteal));
    // Cleared at once, so a second press before the next trigger report does not count the same
    // item twice.
    grabItem = false;
    Show(GrabObj, false);
    Show(GrabButton, false);
    EquipForLevel();
  }
  // A press with nothing in reach, and nothing left, starts the win wait again.
  if (itemToSteal == 0 && level->LastItemWins) StartCoroutine(Wait());
  PlayEffect(&AudioClipsSource::Grab);
}

// What the level's tool does with each item taken.
void PlayerManager::EquipForLevel() {
  // Dereferenced without a test because GrabItem, the caller, has already returned when there is
  // no level.
  switch (CurrentLevelSetting()->Grab) {
    case GrabRole::None:
      break;
    case GrabRole::Broom:
      Show(BroomFPS, true);
      break;
    case GrabRole::Showel:
      Show(ShowelFPS, true);
      break;
    case GrabRole::Spanner:
      SpannerPicked = true;
      SetMissionObjective("Now Fix the broken Pipe to Turn On Water SPrinkler For crops.");
      Show(SpannerFPS, true);
      break;
    case GrabRole::EggBasket:
      BucketPicked = true;
      Show(BucketFPS, true);
      SetMissionObjective("Now Collect Eggs and add in basket.");
      // At counts 2, 3 and 4 the basket's children 0, 1 and 2 appear; further grabs only raise the
      // count.
      ++BucketCkeck;
      engine::Log::Info("BucketCheck " + std::to_string(BucketCkeck));
      // The first grab is the basket itself; each later one shows one more egg in it.
      if (BucketFPS && BucketCkeck >= 2 && BucketCkeck <= 4)
        if (engine::GameObject* egg = BucketFPS->child(static_cast<size_t>(BucketCkeck - 2)))
          egg->SetActive(true);
      break;
    case GrabRole::MilkBucket:
      BucketPicked = true;
      SetMissionObjective("Now Goto Cow and collect milk.");
      break;
    case GrabRole::CropsCutter:
      Show(CropsCutterFPS, true);
      SetMissionObjective("Goto the crops and cut all the crops.");
      break;
    case GrabRole::Whistle:
      SetMissionObjective("Now Blow Whistle to make it come back");
      Show(WhistleBtn, true);
      break;
    case GrabRole::Stick:
      if (ThrowStickBtn) ThrowStickBtn->gameObject().SetActive(true);
      Show(StickFPS, true);
      break;
  }
}

engine::Routine PlayerManager::Wait() {
  // Real time, so the game's time scale does not stretch the wait.
  co_await engine::WaitForSecondsRealtime(1.5);
  OpenWinPanel();
}

}  // namespace game
