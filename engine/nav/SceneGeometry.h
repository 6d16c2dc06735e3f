#pragma once
#include <functional>

#include "engine/nav/NavGeometry.h"

namespace engine {

class Collider;
class GameObject;

// Whether a collider is part of the fixed world the navigation mesh is built from: enabled on an
// active object, solid, not a character controller, and not moving: no rigid body on its object
// or above it, and no navigation agent carrying it.
bool IsStaticObstacle(const Collider& collider);

// Adds the collider's shape in world space: boxes exactly (rotation and scale included), spheres
// and capsules as their world bounding boxes.
void AddColliderShape(const Collider& collider, NavGeometry& geometry);

// The static obstacles among the objects a visit reaches (for example Runtime::VisitAll).
using ObjectVisit = std::function<void(const std::function<bool(GameObject&)>&)>;
NavGeometry CollectStaticGeometry(const ObjectVisit& visit);

}  // namespace engine
