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

// The runaway cow. It walks its loop of waypoints until the whistle sets PatrolToHme; then it
// runs to HomeWayPoint, and once there it stands lowing, and the level is won 2 s later. Every
// frame at home starts another low and another 2 s wait.
class EnemyScript : public engine::Component {
  ENGINE_COMPONENT(EnemyScript)

 private:
  engine::Ref<engine::NavMeshAgent> agent;  // the own object's, from the first frame

 public:
  float decisionDelay = 1.0f;  // seconds between scheduled steering steps
  patrol::Waypoints waypoints;
  engine::Ref<engine::GameObject> HomeWayPoint;
  bool EnemyAlive = true;
  int32_t currentWaypoint = 0;

 private:
  engine::Ref<engine::Animator> anim;  // the own object's, from the first frame

 public:
  static inline engine::Ref<EnemyScript> Instance;  // the first one made
  EnemyStates currentState = EnemyStates::Patrolling;

  // The scheduled steering step: only a chasing cow is steered here.
  void SetDestination();
  // Starts the win wait; for an animation event.
  void ClownDie();
  // 2 s of game time, then the win panel.
  engine::Routine Wait();
  // 2 s of game time, then nothing.
  engine::Routine Dead();

  void OnCollisionEnter(const engine::Collision& collision) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Patrol();
  void RunHome();
  void StandIdle();
  void Trigger(const char* name);
};

}  // namespace game
