/*
 * Moves the cow one step per frame according to currentState, leaving distances and steering to
 * the shared patrol helpers. Patrolling follows the waypoint loop; once the state is set to
 * PatrolToHme the cow heads for HomeWayPoint, turns Idle on arrival, and the idle step starts the
 * wait that opens the win panel.
 */
#include "game/creatures/EnemyScript.h"

#include "engine/physics/Collider.h"
#include "engine/services/Log.h"
#include "game/core/PublishedInstance.h"
#include "game/level/LevelContext.h"
#include "game/level/UIManager.h"

namespace game {
namespace {
constexpr double kWinWaitSeconds = 2.0;
constexpr double kCaughtWaitSeconds = 2.0;
}  // namespace

void EnemyScript::Awake() {
  PublishFirstOneWins(Instance, *this);
}

void EnemyScript::Start() {
  patrol::Begin(*this, anim, agent);
}

void EnemyScript::Update() {
  if (!EnemyAlive) return;
  patrol::LostItsWay(waypoints, currentState, anim.get());
  switch (currentState) {
    case EnemyStates::Patrolling:
      Patrol();
      break;
    case EnemyStates::PatrolToHme:
      RunHome();
      break;
    case EnemyStates::Idle:
      StandIdle();
      break;
    case EnemyStates::Chasing:
    case EnemyStates::Catch:
      break;
  }
}

// With three waypoints, arriving at index 2 raises it to 3, where WaypointAt gives nullptr; the
// index returns to 0 and the cow heads for the first waypoint within the same frame.
void EnemyScript::Patrol() {
  if (patrol::Reached(*this, patrol::WaypointAt(waypoints, currentWaypoint))) {
    engine::Log::Info("current WayPoint up");
    ++currentWaypoint;
  }
  // The loop goes round: after the last waypoint comes the first (a bad index from the scene too).
  if (!patrol::WaypointAt(waypoints, currentWaypoint)) currentWaypoint = 0;
  patrol::HeadFor(agent.get(), patrol::WaypointAt(waypoints, currentWaypoint));
}

void EnemyScript::RunHome() {
  Trigger("Run");
  patrol::HeadFor(agent.get(), HomeWayPoint.get());
  // Without a home object Reached is false, so the cow stays in PatrolToHme.
  if (patrol::Reached(*this, HomeWayPoint.get())) {
    currentState = EnemyStates::Idle;
    StandIdle();
  }
}

void EnemyScript::StandIdle() {
  Trigger("Muh");
  PlayEffect(&AudioClipsSource::CowMuh);
  // Nothing in this class raises the speed again.
  if (agent) agent->speed = 0.0f;
  StartCoroutine(Wait());
}

void EnemyScript::SetDestination() {
  patrol::SteerWhileChasing(*this, agent.get());
}

void EnemyScript::ClownDie() {
  StartCoroutine(Wait());
}

engine::Routine EnemyScript::Wait() {
  co_await engine::WaitForSeconds(kWinWaitSeconds);
  // Looked up after the wait, so the panel is opened on the manager published at that moment, if
  // there is one.
  if (UIManager* ui = UIManager::instance.get()) ui->OpenWinPanel();
}

engine::Routine EnemyScript::Dead() {
  co_await engine::WaitForSeconds(kCaughtWaitSeconds);
}

void EnemyScript::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
  engine::Log::Info("pakra gaya");
  StartCoroutine(Dead());
}

void EnemyScript::Trigger(const char* name) {
  patrol::Trigger(anim.get(), name);
}

}  // namespace game
