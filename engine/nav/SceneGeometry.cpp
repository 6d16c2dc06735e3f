/*
 * Turns the solid, unmoving colliders among the visited objects into world-space boxes for
 * navigation. The visit hands over its objects one at a time; their colliders are filtered by
 * IsStaticObstacle and, if kept, appended by AddColliderShape to a single NavGeometry. That
 * geometry starts empty on each call and is returned by value.
 */
#include "engine/nav/SceneGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

bool CarriedByAgent(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o->GetComponent<NavMeshAgent>()) return true;
  return false;
}

NavBox WorldBox(const BoxCollider& box) {
  const Transform& t = box.transform();
  // NavBox takes half extents, so size is halved; abs keeps them positive under a mirrored scale:
  // size 2 at scale -3 gives 3.
  return {t.TransformPoint(box.center), t.rotation(), 0.5f * box.size * glm::abs(t.lossyScale())};
}

NavBox BoundsBox(const Collider& collider) {
  glm::vec3 min, max;
  collider.worldBounds(min, max);
  return {(min + max) * 0.5f, glm::quat(1, 0, 0, 0), (max - min) * 0.5f};
}

}  // namespace

bool IsStaticObstacle(const Collider& collider) {
  return collider.isActiveAndEnabled() && !collider.isTrigger &&
         !dynamic_cast<const CharacterController*>(&collider) && !collider.attachedRigidbody() &&
         !CarriedByAgent(collider.gameObject());
}

void AddColliderShape(const Collider& collider, NavGeometry& geometry) {
  if (collider.shape() == Collider::Shape::Box)
    geometry.AddBox(WorldBox(static_cast<const BoxCollider&>(collider)));
  else
    geometry.AddBox(BoundsBox(collider));
}

NavGeometry CollectStaticGeometry(const ObjectVisit& visit) {
  NavGeometry geometry;
  visit([&](GameObject& object) {
    for (Collider* collider : object.GetComponents<Collider>())
      if (IsStaticObstacle(*collider)) AddColliderShape(*collider, geometry);
    return true;
  });
  return geometry;
}

}  // namespace engine
