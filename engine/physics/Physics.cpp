/*
 * Forwards ray queries, transform syncing and gravity access, unchanged, to the PhysicsWorld of
 * whichever runtime is current at the time of the call.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
PhysicsWorld& World() {
  // Fetched on every call and never cached, so no reference to the old world is kept after a
  // switch to another runtime.
  return Runtime::current().service<PhysicsWorld>();
}
}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      RaycastHit& hit, uint32_t layerMask, bool hitTriggers) {
  return World().Raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, uint32_t layerMask,
                                            bool hitTriggers) {
  return World().RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
}

void Physics::SyncTransforms() {
  World().SyncTransforms();
}
glm::vec3 Physics::gravity() {
  return World().gravity();
}
void Physics::setGravity(const glm::vec3& gravity) {
  World().setGravity(gravity);
}

}  // namespace engine
