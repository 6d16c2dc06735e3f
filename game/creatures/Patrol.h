#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"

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

}  // namespace game::patrol
