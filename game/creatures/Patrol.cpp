/*
 * Gives the creatures their waypoint lookup, arrival test and steering. A null target, agent or
 * animator makes a step do nothing, so callers can pass the result of WaypointAt straight on to
 * Reached or HeadFor.
 */
#include "game/creatures/Patrol.h"

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/services/Log.h"

namespace game::patrol {

bool HasWaypoints(const Waypoints& waypoints) {
  return !waypoints.empty();
}

engine::GameObject* WaypointAt(const Waypoints& waypoints, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= waypoints.size()) return nullptr;
  return waypoints[static_cast<size_t>(index)].get();
}

bool Reached(const engine::Component& creature, const engine::GameObject* target) {
  if (!target) return false;
  // Height counts too: a target 0.7 straight above the creature is not reached.
  return glm::distance(creature.transform().position(), target->transform().position()) <=
         kArrivalDistance;
}

void HeadFor(engine::NavMeshAgent* agent, const engine::GameObject* target) {
  if (agent && target) agent->SetDestination(target->transform().position());
}

void Trigger(engine::Animator* anim, const char* name) {
  if (anim) anim->SetTrigger(name);
}

// Overwrites the caller's state, and does so again on each call while the list is empty.
bool LostItsWay(const Waypoints& waypoints, EnemyStates& state, engine::Animator* anim) {
  if (HasWaypoints(waypoints)) return false;
  state = EnemyStates::Idle;
  engine::Log::Info("Player Have no WayPoints");
  Trigger(anim, "Idle");
  return true;
}

}  // namespace game::patrol
