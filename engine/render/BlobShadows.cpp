#include "engine/render/BlobShadows.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

constexpr float kStrength = 0.45f;
constexpr float kFadeHeight = 3.0f;     // gap at which the shadow is faintest
constexpr float kStepTolerance = 0.1f;  // a top this far above the caster's foot still carries it

float HalfHeight(PrimitiveKind kind) {
  switch (kind) {
    case PrimitiveKind::Cylinder:
    case PrimitiveKind::Capsule:
      return 1.0f;
    case PrimitiveKind::Plane:
      return 0.0f;
    default:
      return 0.5f;
  }
}

bool Upright(const glm::mat4& world) {
  const glm::vec3 up(world[1]);
  const float length = glm::length(up);
  return length > 0.0f && up.y / length > 0.99f;
}

}  // namespace

void BlobShadowPlacer::Place(const std::vector<MeshInstance>& meshes,
                             const std::vector<size_t>& casters, std::vector<BlobShadow>& out) {
  if (casters.empty()) return;
  grounds_.clear();
  for (size_t i = 0; i < meshes.size(); ++i) {
    const MeshInstance& m = meshes[i];
    if (m.kind != PrimitiveKind::Plane && m.kind != PrimitiveKind::Cube) continue;
    if (!Upright(m.world)) continue;
    const float half = m.kind == PrimitiveKind::Plane ? 5.0f : 0.5f;
    const float topLocal = m.kind == PrimitiveKind::Plane ? 0.0f : 0.5f;
    const glm::vec2 centre(m.world[3].x, m.world[3].z);
    const glm::vec2 reach = half * (glm::abs(glm::vec2(m.world[0].x, m.world[0].z)) +
                                    glm::abs(glm::vec2(m.world[2].x, m.world[2].z)));
    const float top = (m.world * glm::vec4(0, topLocal, 0, 1)).y;
    grounds_.push_back({i, top, centre - reach, centre + reach, half, glm::mat4(0.0f)});
  }
  std::vector<bool> inverted(grounds_.size(), false);

  for (size_t caster : casters) {
    const MeshInstance& m = meshes[caster];
    const glm::vec3 centre(m.world[3]);
    const float foot = centre.y - HalfHeight(m.kind) * glm::length(glm::vec3(m.world[1]));
    std::optional<float> ground;
    for (size_t g = 0; g < grounds_.size(); ++g) {
      Ground& candidate = grounds_[g];
      if (candidate.mesh == caster || candidate.top > foot + kStepTolerance) continue;
      if (ground && candidate.top <= *ground) continue;
      if (centre.x < candidate.boundsMin.x || centre.x > candidate.boundsMax.x ||
          centre.z < candidate.boundsMin.y || centre.z > candidate.boundsMax.y)
        continue;
      if (!inverted[g]) {
        candidate.toLocal = glm::inverse(meshes[candidate.mesh].world);
        inverted[g] = true;
      }
      const glm::vec3 local(candidate.toLocal * glm::vec4(centre, 1.0f));
      if (std::abs(local.x) > candidate.halfSize || std::abs(local.z) > candidate.halfSize)
        continue;
      ground = candidate.top;
    }
    if (!ground) continue;
    const float width =
        std::max(glm::length(glm::vec3(m.world[0])), glm::length(glm::vec3(m.world[2])));
    const float gap = std::max(0.0f, foot - *ground);
    const float fade = std::clamp(1.0f - gap / kFadeHeight, 0.25f, 1.0f);
    out.push_back({{centre.x, *ground, centre.z}, 0.6f * width, kStrength * fade});
  }
}

}  // namespace engine
