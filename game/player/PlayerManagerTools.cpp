// The tools that have buttons of their own: the spanner, the whistle and the stick.
#include "engine/animation/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GamePlayHandler.h"
#include "game/level/LevelContext.h"
#include "game/player/PlayerManager.h"

namespace game {
namespace {

constexpr float kSpannerTurnSeconds = 1.0f;  // game time
constexpr float kPipeRepairSeconds = 2.0f;   // game time
constexpr double kWaterShowSeconds = 2.0;    // real time
constexpr float kThrowForce = 500.0f;        // newtons, for one physics step

// Does nothing for a null object or one without an Animation. The component is enabled before
// Play, so one left disabled still plays.
void PlayClip(engine::GameObject* object) {
  if (!object) return;
  if (auto* clip = object->GetComponent<engine::Animation>()) {
    clip->setEnabled(true);
    clip->Play();
  }
}

void Hide(engine::Button* button) {
  if (button) button->gameObject().SetActive(false);
}

}  // namespace

// Starts the repair chain. The spanner's clip plays, 1 s later PipeAnimation plays the pipe's, 2 s
// after that PipeMovement turns the water on, and WaitForWater opens the win panel after another 2
// s: 5 s in all at normal time scale.
void PlayerManager::OnSpannerBtn() {
  if (SpannerFPS) SpannerFPS->SetActive(false);
  Hide(SpannerBtn.get());
  if (AnimatedSpanner) {
    AnimatedSpanner->SetActive(true);
    PlayClip(AnimatedSpanner.get());
  }
  // Counted in game time, so a time scale of 0 holds the chain here.
  Invoke([this] { PipeAnimation(); }, kSpannerTurnSeconds);
}

void PlayerManager::PipeAnimation() {
  PlayClip(Pipe.get());
  Invoke([this] { PipeMovement(); }, kPipeRepairSeconds);
}

void PlayerManager::PipeMovement() {
  // The two lists are paired by index. A shorter WaterParticals is allowed, but its entries beyond
  // the length of WaterSprinkler are not shown.
  for (size_t i = 0; i < WaterSprinkler.size(); ++i) {
    if (WaterSprinkler[i]) WaterSprinkler[i]->SetActive(true);
    if (i < WaterParticals.size() && WaterParticals[i]) WaterParticals[i]->SetActive(true);
  }
  // The end camera, when set, goes on before the player's goes off.
  if (EndCutCamLvl6) EndCutCamLvl6->gameObject().SetActive(true);
  if (GamePlayHandler* director = GamePlayHandler::instance.get()) {
    if (director->PlayerCamera) director->PlayerCamera->SetActive(false);
    if (director->PlayerCanvas) director->PlayerCanvas->SetActive(false);
  }
  StartCoroutine(WaitForWater());
}

engine::Routine PlayerManager::WaitForWater() {
  co_await engine::WaitForSecondsRealtime(kWaterShowSeconds);
  OpenWinPanel();
}

void PlayerManager::OnWhistleBlowBtn() {
  if (WhistleBtn) WhistleBtn->SetActive(false);
  PlayEffect(&AudioClipsSource::WhistleBlow);
  CallTheCowHome();
}

// A continuous force for one step, not an impulse.
void PlayerManager::OnThroughStickBtn() {
  if (StickFPS) {
    if (auto* body = StickFPS->GetComponent<engine::Rigidbody>()) {
      // A kinematic body ignores forces, so the stick is released to physics before the push,
      // which goes against its own forward axis.
      body->isKinematic = false;
      body->useGravity = true;
      body->AddForce(-StickFPS->transform().forward() * kThrowForce, engine::ForceMode::Force);
    }
  }
  Hide(ThrowStickBtn.get());
  PlayEffect(&AudioClipsSource::TroughtStick);
}

}  // namespace game
