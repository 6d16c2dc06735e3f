#include "game/creatures/WolfAI.h"

#include "engine/physics/Collider.h"
#include "engine/services/Log.h"
#include "game/core/PublishedInstance.h"
#include "game/creatures/StickHit.h"
#include "game/level/GamePlayHandler.h"
#include "game/level/UIManager.h"

namespace game {
namespace {
constexpr double kFailWaitSeconds = 1.5;
}  // namespace

void WolfAI::Awake() {
  PublishFirstOneWins(Instance, *this);
}

void WolfAI::Start() {
  anim = gameObject().GetComponent<engine::Animator>();
  agent = gameObject().GetComponent<engine::NavMeshAgent>();
  InvokeRepeating([this] { SetDestination(); }, patrol::kFirstSteeringDelay, decisionDelay);
  if (currentState == EnemyStates::Patrolling)
    patrol::HeadFor(agent.get(), patrol::WaypointAt(waypoints, currentWaypoint));
}

void WolfAI::Update() {
  if (!EnemyAlive) return;
  if (!patrol::HasWaypoints(waypoints)) {
    currentState = EnemyStates::Idle;
    engine::Log::Info("Player Have no WayPoints");
    Trigger("Idle");
    return;
  }
  if (currentState == EnemyStates::Patrolling) {
    Patrol();
  } else if (currentState == EnemyStates::Idle) {
    Trigger("Muh");
    if (agent) agent->speed = 0.0f;
  }
}

void WolfAI::Patrol() {
  if (patrol::Reached(*this, patrol::WaypointAt(waypoints, currentWaypoint))) {
    Trigger("Run");
    engine::Log::Info("current WayPoint up");
    ++currentWaypoint;
    if (static_cast<size_t>(currentWaypoint) >= waypoints.size()) {
      ReachTheFarm();
      return;
    }
  }
  patrol::HeadFor(agent.get(), patrol::WaypointAt(waypoints, currentWaypoint));
}

void WolfAI::ReachTheFarm() {
  Trigger("Attack");
  if (GamePlayHandler* director = GamePlayHandler::instance.get())
    if (director->PlayerCamera) director->PlayerCamera->SetActive(false);
  if (DeadCam) DeadCam->SetActive(true);
  StartCoroutine(Dead());
  // From the next frame the wolf, with no route left, stands where it is.
  waypoints.clear();
}

void WolfAI::SetDestination() {
  if (currentState != EnemyStates::Chasing) return;
  patrol::HeadFor(agent.get(), patrol::WaypointAt(waypoints, currentWaypoint));
}

void WolfAI::Attack() {
  Trigger("attack");
}

engine::Routine WolfAI::Wait() {
  return creatures::WinAfterStickHit();
}

engine::Routine WolfAI::Dead() {
  co_await engine::WaitForSeconds(kFailWaitSeconds);
  if (UIManager* ui = UIManager::instance.get()) ui->OpenFailedPanel();
}

void WolfAI::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("Stick")) return;
  creatures::StickHit(anim.get());
  StartCoroutine(Wait());
}

void WolfAI::Trigger(const char* name) {
  if (anim) anim->SetTrigger(name);
}

}  // namespace game
