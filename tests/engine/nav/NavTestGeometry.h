#pragma once
#include <glm/gtc/quaternion.hpp>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"

namespace navtest {

// A ground slab whose top face is y = 0, centred on the origin.
inline engine::NavBox Ground(float size) {
  return {glm::vec3(0, -0.5f, 0), glm::quat(1, 0, 0, 0), glm::vec3(size / 2, 0.5f, size / 2)};
}

// A box standing on the ground: footprint centre, full size, yaw about +Y in degrees.
inline engine::NavBox Standing(glm::vec2 footprintCenter, glm::vec3 size, float yawDegrees = 0) {
  return {glm::vec3(footprintCenter.x, size.y / 2, footprintCenter.y),
          glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)), size / 2.0f};
}

inline engine::NavGeometry Scene(std::initializer_list<engine::NavBox> boxes) {
  engine::NavGeometry geometry;
  for (const auto& box : boxes) geometry.AddBox(box);
  return geometry;
}

// Smallest horizontal distance from the path (sampled every 5 cm) to the box's footprint; negative
// when the path enters it.
inline float ClearanceFromFootprint(const engine::NavPath& path, const engine::NavBox& box) {
  float closest = 1e9f;
  for (size_t i = 1; i < path.corners.size(); ++i) {
    const glm::vec3 a = path.corners[i - 1], b = path.corners[i];
    const int steps = 1 + static_cast<int>(glm::distance(a, b) / 0.05f);
    for (int s = 0; s <= steps; ++s) {
      const glm::vec3 p = glm::mix(a, b, static_cast<float>(s) / steps);
      glm::vec3 local = glm::inverse(box.rotation) * (p - box.center);
      const glm::vec2 outside =
          glm::abs(glm::vec2(local.x, local.z)) - glm::vec2(box.halfExtents.x, box.halfExtents.z);
      const float distance = outside.x > 0 || outside.y > 0
                                 ? glm::length(glm::max(outside, glm::vec2(0)))
                                 : glm::max(outside.x, outside.y);
      closest = glm::min(closest, distance);
    }
  }
  return closest;
}

}  // namespace navtest
