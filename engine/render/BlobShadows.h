#pragma once
#include <cstddef>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

// Puts a blob shadow under each caster, on the highest flat top below it: an upright plane or
// cube of the same frame whose footprint holds the caster's centre. The disc is sized to the
// caster's width (a tall caster's a little wider) and pales as the gap to the ground grows; a
// long caster gets a row of discs along its length. A caster with nothing under it gets none.
class BlobShadowPlacer {
 public:
  void Place(const std::vector<MeshInstance>& meshes, const std::vector<size_t>& casters,
             std::vector<BlobShadow>& out);

 private:
  struct Ground {
    size_t mesh;
    float top;                       // world height of the flat top
    glm::vec2 boundsMin, boundsMax;  // its footprint's box in world XZ
    float halfSize;                  // of the footprint in local X and Z
    glm::mat4 toLocal;               // made the first time a caster stands over its box
    bool inverted;
  };
  void CollectGrounds(const std::vector<MeshInstance>& meshes);
  struct Footprint {
    glm::vec2 min, max;  // the caster's box in world XZ
  };
  std::optional<float> GroundUnder(const std::vector<MeshInstance>& meshes, size_t caster,
                                   glm::vec3 centre, float foot, Footprint footprint);
  static void Cover(const MeshInstance& caster, glm::vec3 halfExtents, glm::vec3 at, float height,
                    float strength, std::vector<BlobShadow>& out);

  std::vector<Ground> grounds_;
};

}  // namespace engine
