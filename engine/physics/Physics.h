#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Layers.h"

namespace engine {

class Collider;
class GameObject;

struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* object = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

// Queries on the current runtime's PhysicsWorld. A collider is there from the moment it is
// enabled, and a character moves there with each Move; other transform changes reach the world
// at the next physics step (or SyncTransforms). A ray that starts inside a collider does not
// hit that collider.
class Physics {
 public:
  // The nearest collider along the ray within maxDistance whose object's layer is in layerMask.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      RaycastHit& hit, uint32_t layerMask = LayerMask::DefaultRaycastLayers(),
                      bool hitTriggers = true);
  // Every such collider, nearest first.
  static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance,
                                            uint32_t layerMask = LayerMask::DefaultRaycastLayers(),
                                            bool hitTriggers = true);
  // Pushes transform changes made since the last step into the world now.
  static void SyncTransforms();
  static glm::vec3 gravity();
  static void setGravity(const glm::vec3& gravity);
};

}  // namespace engine
