#include "game/creatures/Patrol.h"

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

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
  return glm::distance(creature.transform().position(), target->transform().position()) <=
         kArrivalDistance;
}

void HeadFor(engine::NavMeshAgent* agent, const engine::GameObject* target) {
  if (agent && target) agent->SetDestination(target->transform().position());
}

}  // namespace game::patrol
