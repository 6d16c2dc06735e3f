#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace engine {

// An oriented box: the shape of a solid obstacle.
struct NavBox {
  glm::vec3 center{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 halfExtents{0.5f};

  std::vector<glm::vec3> Corners() const;
};

// Whether points lie inside a box grown by `below` under its bottom face and shrunk by `belowTop`
// under its top face (along the box's own axes). The rotation is inverted once, for the many
// points tested against one box.
class BoxInterior {
 public:
  BoxInterior(const NavBox& box, float below, float belowTop);
  bool Contains(const glm::vec3& point) const;

 private:
  glm::mat3 toLocal_;
  glm::vec3 center_;
  glm::vec3 low_, high_;
};

// The input of a navigation mesh build: a triangle soup (counter-clockwise seen from outside, so
// floors face up) plus the solid boxes it came from. Recast sees only surfaces; the solids let the
// build also block floor that lies buried inside a box.
struct NavGeometry {
  std::vector<glm::vec3> vertices;
  std::vector<int> indices;  // three per triangle
  std::vector<NavBox> solids;

  void AddTriangles(const std::vector<glm::vec3>& triangleVertices,
                    const std::vector<int>& triangleIndices);
  // The box's 12 triangles, and the box as a solid.
  void AddBox(const NavBox& box);
  size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
