#include "engine/nav/NavGeometry.h"

#include <array>
#include <cmath>

namespace engine {

bool NavBox::Buries(const glm::vec3& point, float below, float belowTop) const {
  const glm::vec3 local = glm::inverse(rotation) * (point - center);
  return std::abs(local.x) < halfExtents.x && std::abs(local.z) < halfExtents.z &&
         local.y >= -halfExtents.y - below && local.y < halfExtents.y - belowTop;
}

std::vector<glm::vec3> NavBox::Corners() const {
  std::vector<glm::vec3> corners;
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f})
      for (float sz : {-1.0f, 1.0f})
        corners.push_back(center + rotation * (glm::vec3(sx, sy, sz) * halfExtents));
  return corners;
}

void NavGeometry::AddTriangles(const std::vector<glm::vec3>& triangleVertices,
                               const std::vector<int>& triangleIndices) {
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), triangleVertices.begin(), triangleVertices.end());
  for (int index : triangleIndices) indices.push_back(base + index);
}

void NavGeometry::AddBox(const NavBox& box) {
  // The box's half axes in world space.
  const std::array<glm::vec3, 3> axis = {box.rotation * glm::vec3(box.halfExtents.x, 0, 0),
                                         box.rotation * glm::vec3(0, box.halfExtents.y, 0),
                                         box.rotation * glm::vec3(0, 0, box.halfExtents.z)};
  for (int normalAxis = 0; normalAxis < 3; ++normalAxis) {
    // u × v points along the face normal, so each quad winds counter-clockwise seen from outside.
    const glm::vec3& n = axis[normalAxis];
    const glm::vec3& u = axis[(normalAxis + 1) % 3];
    const glm::vec3& v = axis[(normalAxis + 2) % 3];
    for (float side : {1.0f, -1.0f}) {
      const glm::vec3 faceCenter = box.center + side * n;
      const glm::vec3 a = side > 0 ? u : v;
      const glm::vec3 b = side > 0 ? v : u;
      AddTriangles({faceCenter - a - b, faceCenter + a - b, faceCenter + a + b, faceCenter - a + b},
                   {0, 1, 2, 0, 2, 3});
    }
  }
  solids.push_back(box);
}

}  // namespace engine
