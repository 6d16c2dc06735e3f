/*
 * Drives the wolf along a one-way route and settles the level in one of two ways. Update advances
 * the patrol until the last waypoint is reached, which switches cameras and starts the delayed
 * fail; a collision with an object tagged Stick starts the delayed win instead. The waypoint list
 * doubles as the sign that the attack has begun, since it is emptied then.
 */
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
  patrol::Begin(*this, anim, agent);
}

void WolfAI::Update() {
  if (!EnemyAlive) return;
  // Without a route (after the attack, too) the wolf only stands.
  if (patrol::LostItsWay(waypoints, currentState, anim.get())) return;
  // Chasing and Catch do nothing per frame; a chasing wolf is steered by the scheduled
  // SetDestination.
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
    // With three waypoints, arriving at index 2 raises it to 3, which equals the size: the route
    // ends here and does not wrap.
    if (static_cast<size_t>(currentWaypoint) >= waypoints.size()) {
      ReachTheFarm();
      return;
    }
  }
  patrol::HeadFor(agent.get(), patrol::WaypointAt(waypoints, currentWaypoint));
}

// Emptying the list makes the next Update return at LostItsWay, so this step and its fail wait are
// not started again unless the list is refilled.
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
  patrol::SteerWhileChasing(*this, agent.get());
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
  patrol::Trigger(anim.get(), name);
}

}  // namespace game
