/*
 * Sweeps dirt patches in two timed stages. Contact starts the dust, the sweeping motion and wait;
 * wait then hides the patch, counts it and, at the target, starts Wait for the win. The handler
 * passes the patch to wait through the dirt slot, and the count moves at the end of a sweep, not
 * on contact.
 */
#include "game/chores/DirtCleaner.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/services/Log.h"
#include "game/chores/ChoreParts.h"
#include "game/level/LevelContext.h"

namespace game {
namespace {
constexpr int32_t kPatches = 5;
constexpr float kSweepSeconds = 0.5f;    // game time
constexpr double kWinWaitSeconds = 1.5;  // real time
}  // namespace

void DirtCleaner::OnTriggerEnter(engine::Collider& other) {
  engine::Log::Info("Safai Hone lagi");
  if (!other.gameObject().CompareTag("Dirt")) return;
  engine::Log::Info("Dirt per broom aa gya");
  PlayEffect(&AudioClipsSource::CleanDirt);
  dirt = &other.gameObject();
  chore::Show(dirtParticle.get(), true);
  // Switched off at contact, so the patch's box stops reacting while the patch is still visible.
  chore::EnableBox(dirt.get(), false);
  if (dirtParticle)
    if (auto* dust = dirtParticle->GetComponent<engine::ParticleSystem>()) dust->Play();
  Sweeping(true);
  // Lower-case wait is the sweep; upper-case Wait is the win delay, started from inside it.
  StartCoroutine(wait());
}

// Two patches met within the sweep share the one slot: the second is hidden twice.
engine::Routine DirtCleaner::wait() {
  co_await engine::WaitForSeconds(kSweepSeconds);
  chore::Show(dirt.get(), false);
  ++Dcount;
  engine::Log::Info(std::to_string(Dcount));
  Sweeping(false);
  if (Dcount == kPatches) StartCoroutine(Wait());
}

engine::Routine DirtCleaner::Wait() {
  co_await engine::WaitForSecondsRealtime(kWinWaitSeconds);
  OpenWinPanel();
}

void DirtCleaner::Sweeping(bool on) {
  if (auto* motion = GetComponent<engine::Animation>()) {
    motion->playAutomatically = on;
    motion->setEnabled(on);
  }
}

}  // namespace game
