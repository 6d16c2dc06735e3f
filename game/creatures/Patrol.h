#pragma once
#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/creatures/EnemyStates.h"

// What the cow and the wolf share: waypoints, distances and steering on the navigation mesh.
namespace game::patrol {

using Waypoints = std::vector<engine::Ref<engine::GameObject>>;

// Within this straight-line distance a creature counts as at a waypoint (or home).
inline constexpr float kArrivalDistance = 0.6f;
// The first scheduled steering step comes this long after the first frame.
inline constexpr float kFirstSteeringDelay = 0.3f;

// An empty list counts as none: there is nothing to walk to.
bool HasWaypoints(const Waypoints& waypoints);

// The waypoint at the index, or nullptr when the index is out of the list or its object is gone.
engine::GameObject* WaypointAt(const Waypoints& waypoints, int32_t index);

// True when `target` exists and the creature stands within kArrivalDistance of it.
bool Reached(const engine::Component& creature, const engine::GameObject* target);

// Heads the agent for the target's position; nothing without an agent or a target.
void HeadFor(engine::NavMeshAgent* agent, const engine::GameObject* target);

void Trigger(engine::Animator* anim, const char* name);

// A creature without waypoints stands idle: it says so and sets "Idle". True when that happened.
bool LostItsWay(const Waypoints& waypoints, EnemyStates& state, engine::Animator* anim);

// The shared first frame: takes the animator and the agent from the creature's object, schedules
// its steering step (first after 0.3 s, then every decisionDelay) and, when patrolling, heads for
// the current waypoint.
template <class Creature>
void Begin(Creature& creature, engine::Ref<engine::Animator>& anim,
           engine::Ref<engine::NavMeshAgent>& agent) {
  anim = creature.gameObject().template GetComponent<engine::Animator>();
  agent = creature.gameObject().template GetComponent<engine::NavMeshAgent>();
  creature.InvokeRepeating([&creature] { creature.SetDestination(); }, kFirstSteeringDelay,
                           creature.decisionDelay);
  if (creature.currentState == EnemyStates::Patrolling)
    HeadFor(agent.get(), WaypointAt(creature.waypoints, creature.currentWaypoint));
}

// The scheduled steering step: only a chasing creature is steered to its current waypoint.
template <class Creature>
void SteerWhileChasing(const Creature& creature, engine::NavMeshAgent* agent) {
  if (creature.currentState != EnemyStates::Chasing) return;
  HeadFor(agent, WaypointAt(creature.waypoints, creature.currentWaypoint));
}

}  // namespace game::patrol
