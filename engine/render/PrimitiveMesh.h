#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
};

// Indexed triangles, counter-clockwise seen from outside, normals pointing out.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
};

// How finely a round primitive is cut: Full for what shows large, coarser for what shows only a
// few pixels across, where the extra facets would not be seen. Cube and plane are the same at all.
enum class MeshDetail { Full, Medium, Low };
inline constexpr int kMeshDetailCount = 3;

// The unit primitive of a kind (sizes in RenderFrame.h), low-poly. Flat shading gives every
// triangle its own vertices and face normal; the cube and the plane are always flat.
MeshData MakePrimitiveMesh(PrimitiveKind kind, Shading shading,
                           MeshDetail detail = MeshDetail::Full);

}  // namespace engine
