/*
 * Collects the triangles and solid boxes that a navigation mesh is built from. AddBox turns a box
 * into outward-facing triangles through AddTriangles and also keeps it as a solid, while
 * BoxInterior tests points in the box's own axes.
 */
#include "engine/nav/NavGeometry.h"

#include <array>

namespace engine {

BoxInterior::BoxInterior(const NavBox& box, float below, float belowTop)
    : toLocal_(glm::mat3_cast(glm::inverse(box.rotation))),
      center_(box.center),
      low_(-box.halfExtents.x, -box.halfExtents.y - below, -box.halfExtents.z),
      high_(box.halfExtents.x, box.halfExtents.y - belowTop, box.halfExtents.z) {}

bool BoxInterior::Contains(const glm::vec3& point) const {
  const glm::vec3 local = toLocal_ * (point - center_);
  return local.x > low_.x && local.x < high_.x && local.z > low_.z && local.z < high_.z &&
         local.y >= low_.y && local.y < high_.y;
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
  // Taken before the insert, since incoming indices count from 0: with 4 vertices already present,
  // index 2 becomes 6.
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
      // Swapping u and v reverses the winding, so the opposite face also points outwards. Each
      // face gets its own four vertices, 24 per box.
      const glm::vec3 a = side > 0 ? u : v;
      const glm::vec3 b = side > 0 ? v : u;
      AddTriangles({faceCenter - a - b, faceCenter + a - b, faceCenter + a + b, faceCenter - a + b},
                   {0, 1, 2, 0, 2, 3});
    }
  }
  solids.push_back(box);
}

}  // namespace engine
