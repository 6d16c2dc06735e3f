/*
 * Counts crops as the cutter meets them and gives each a tipping tween, whose completion runs
 * Fall. The count alone starts Wait, so the win delay runs from the last counted contact, not from
 * that crop's fall. At normal game speed the panel is asked for 1.5 s after the 56th contact, half
 * a second before that crop's 2 s tip ends.
 */
#include "game/chores/CutCropScript.h"

#include <string>

#include "engine/core/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "game/chores/ChoreParts.h"
#include "game/level/LevelContext.h"

namespace game {
namespace {
constexpr int32_t kCrops = 56;
constexpr float kTipSeconds = 2.0f;  // game time
constexpr glm::vec3 kTipped{0.0f, 0.0f, 30.0f};
constexpr double kWinWaitSeconds = 1.5;  // real time

// The end of the tip: the crop leaves the cutter's reach and drops.
void Fall(engine::GameObject& crop) {
  crop.layer = engine::LayerMask::NameToLayer("CropCut");
  if (auto* body = crop.GetComponent<engine::Rigidbody>()) body->useGravity = true;
  PlayEffect(&AudioClipsSource::CutCrop);
  chore::EnableBox(&crop, false);
}

}  // namespace

void CutCropScript::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& crop = other.gameObject();
  if (!crop.CompareTag("Crops1")) return;
  ++j;
  // The closure keeps a Ref and asks it again on completion, so a null result skips the fall.
  engine::Tween::RotateTo(crop, kTipped, kTipSeconds)
      .OnComplete([target = engine::Ref<engine::GameObject>(&crop)] {
        if (engine::GameObject* alive = target.get()) Fall(*alive);
      });
  engine::Log::Info(std::to_string(j));
  if (j == kCrops) StartCoroutine(Wait());
}

engine::Routine CutCropScript::Wait() {
  co_await engine::WaitForSecondsRealtime(kWinWaitSeconds);
  OpenWinPanel();
}

}  // namespace game
