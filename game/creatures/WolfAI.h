#pragma once
#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/creatures/EnemyStates.h"
#include "game/creatures/Patrol.h"

namespace game {

// The wolf. It walks its route of waypoints towards the farm; at the end of the route it attacks:
// DeadCam shows it and the level fails 1.5 s later. A thrown stick that hits it on the way wins
// the level 1.5 s after the hit (the wolf itself walks on).
class WolfAI : public engine::Component {
  ENGINE_COMPONENT(WolfAI)

 private:
  engine::Ref<engine::NavMeshAgent> agent;  // the own object's, from the first frame

 public:
  float decisionDelay = 1.0f;  // seconds between scheduled steering steps
  patrol::Waypoints waypoints;
  bool EnemyAlive = true;
  int32_t currentWaypoint = 0;
  engine::Ref<engine::GameObject> DeadCam;  // the camera that shows the attack

 private:
  engine::Ref<engine::Animator> anim;  // the own object's, from the first frame

 public:
  static inline engine::Ref<WolfAI> Instance;  // the first one made
  EnemyStates currentState = EnemyStates::Patrolling;

  // The scheduled steering step: only a chasing wolf is steered here.
  void SetDestination();
  // Sets "attack"; for an animation event.
  void Attack();
  // 1.5 s of game time, then the win panel.
  engine::Routine Wait();
  // 1.5 s of game time, then the fail panel.
  engine::Routine Dead();

  void OnCollisionEnter(const engine::Collision& collision) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Patrol();
  void ReachTheFarm();
  void Trigger(const char* name);
};

}  // namespace game
