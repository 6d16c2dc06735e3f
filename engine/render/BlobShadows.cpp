#include "engine/render/BlobShadows.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

constexpr float kStrength = 0.5f;
constexpr float kFadeHeight = 8.0f;     // gap over which the shadow fades to its faintest
constexpr float kFaintest = 0.75f;      // a tree's crown still reads clearly on the grass
constexpr float kStepTolerance = 0.1f;  // a top this far above the caster's foot still carries it
constexpr float kHeightSpread = 0.15f;  // a tall thin caster (a post, a wall) spreads its shadow
constexpr float kRowSpacing = 1.0f;     // discs of a row, in radii apart: an even band
constexpr float kRowStrength = 0.75f;   // overlapping discs of a row add up to about one disc
constexpr float kRowRadius = 0.2f;      // a rail's band is at least this wide each side
constexpr int kMaxRow = 64;             // discs under one caster, however long

// Of the unit primitive, along its own axes.
glm::vec3 HalfExtents(PrimitiveKind kind) {
  switch (kind) {
    case PrimitiveKind::Cylinder:
    case PrimitiveKind::Capsule:
      return {0.5f, 1.0f, 0.5f};
    case PrimitiveKind::Plane:
      return {5.0f, 0.0f, 5.0f};
    default:
      return glm::vec3(0.5f);
  }
}

bool Upright(const glm::mat4& world) {
  const glm::vec3 up(world[1]);
  const float length = glm::length(up);
  return length > 0.0f && up.y / length > 0.99f;
}

glm::vec2 Across(const glm::vec4& axis) {
  return {axis.x, axis.z};
}

}  // namespace

void BlobShadowPlacer::Place(const std::vector<MeshInstance>& meshes,
                             const std::vector<size_t>& casters, std::vector<BlobShadow>& out) {
  if (casters.empty()) return;
  CollectGrounds(meshes);
  for (size_t caster : casters) {
    const MeshInstance& m = meshes[caster];
    const glm::vec3 centre(m.world[3]);
    const glm::vec3 half = HalfExtents(m.kind);
    // Half the height of the caster's box in the world: upright, lying or leaning.
    const float halfHeight = std::abs(m.world[0].y) * half.x + std::abs(m.world[1].y) * half.y +
                             std::abs(m.world[2].y) * half.z;
    const float foot = centre.y - halfHeight;
    const glm::vec2 reach = glm::abs(Across(m.world[0])) * half.x +
                            glm::abs(Across(m.world[1])) * half.y +
                            glm::abs(Across(m.world[2])) * half.z;
    const glm::vec2 middle(centre.x, centre.z);
    const std::optional<float> ground =
        GroundUnder(meshes, caster, centre, foot, {middle - reach, middle + reach});
    if (!ground) continue;
    const float gap = std::max(0.0f, foot - *ground);
    const float fade = std::clamp(1.0f - gap / kFadeHeight, kFaintest, 1.0f);
    Cover(m, half, {centre.x, *ground, centre.z}, 2.0f * halfHeight, kStrength * fade, out);
  }
}

void BlobShadowPlacer::CollectGrounds(const std::vector<MeshInstance>& meshes) {
  grounds_.clear();
  for (size_t i = 0; i < meshes.size(); ++i) {
    const MeshInstance& m = meshes[i];
    if (m.kind != PrimitiveKind::Plane && m.kind != PrimitiveKind::Cube) continue;
    if (!Upright(m.world)) continue;
    const float half = m.kind == PrimitiveKind::Plane ? 5.0f : 0.5f;
    const float topLocal = m.kind == PrimitiveKind::Plane ? 0.0f : 0.5f;
    const glm::vec2 centre(m.world[3].x, m.world[3].z);
    const glm::vec2 reach = half * (glm::abs(Across(m.world[0])) + glm::abs(Across(m.world[2])));
    const float top = (m.world * glm::vec4(0, topLocal, 0, 1)).y;
    grounds_.push_back({i, top, centre - reach, centre + reach, half, glm::mat4(0.0f), false});
  }
}

std::optional<float> BlobShadowPlacer::GroundUnder(const std::vector<MeshInstance>& meshes,
                                                   size_t caster, glm::vec3 centre, float foot,
                                                   Footprint footprint) {
  std::optional<float> ground;
  for (Ground& candidate : grounds_) {
    if (candidate.mesh == caster || candidate.top > foot + kStepTolerance) continue;
    if (ground && candidate.top <= *ground) continue;
    if (centre.x < candidate.boundsMin.x || centre.x > candidate.boundsMax.x ||
        centre.z < candidate.boundsMin.y || centre.z > candidate.boundsMax.y)
      continue;
    // A top above the foot that fits within the caster is inside it (the floor of a box on
    // stilts), not what it stands on.
    if (candidate.top > foot &&
        glm::all(glm::greaterThanEqual(candidate.boundsMin, footprint.min)) &&
        glm::all(glm::lessThanEqual(candidate.boundsMax, footprint.max)))
      continue;
    if (!candidate.inverted) {
      candidate.toLocal = glm::inverse(meshes[candidate.mesh].world);
      candidate.inverted = true;
    }
    const glm::vec3 local(candidate.toLocal * glm::vec4(centre, 1.0f));
    if (std::abs(local.x) > candidate.halfSize || std::abs(local.z) > candidate.halfSize) continue;
    ground = candidate.top;
  }
  return ground;
}

// A roundish footprint gets one disc; a long one (a wall, a rail, a pipe on the ground) a row of
// discs as wide as it is, so its shadow follows its shape instead of spilling round it.
void BlobShadowPlacer::Cover(const MeshInstance& m, glm::vec3 half, glm::vec3 at, float height,
                             float strength, std::vector<BlobShadow>& out) {
  // The caster's three half axes as seen from above; the longest is the way it runs.
  const glm::vec2 axes[3] = {Across(m.world[0]) * half.x, Across(m.world[1]) * half.y,
                             Across(m.world[2]) * half.z};
  int longest = 0;
  for (int i = 1; i < 3; ++i)
    if (glm::length(axes[i]) > glm::length(axes[longest])) longest = i;
  float width = 0.0f;
  for (int i = 0; i < 3; ++i)
    if (i != longest) width = std::max(width, 2.0f * glm::length(axes[i]));
  const float length = 2.0f * glm::length(axes[longest]);
  const float radius = std::max(0.6f * width, kHeightSpread * height);
  const float span = length - width;
  if (span <= radius) {
    out.push_back({at, std::max(radius, 0.6f * length), strength});
    return;
  }
  const float rowRadius = std::max(radius, kRowRadius);
  const int discs =
      std::min(kMaxRow, static_cast<int>(std::ceil(span / (kRowSpacing * rowRadius))) + 1);
  const float spacing = span / static_cast<float>(discs - 1);
  // Past the cap the discs widen to keep the band whole, and pale to keep its darkness.
  const float wide = std::max(rowRadius, spacing / kRowSpacing);
  strength *= kRowStrength * rowRadius / wide;
  const glm::vec2 step = glm::normalize(axes[longest]) * spacing;
  const glm::vec2 first = glm::vec2(at.x, at.z) - step * (0.5f * static_cast<float>(discs - 1));
  for (int i = 0; i < discs; ++i) {
    const glm::vec2 point = first + step * static_cast<float>(i);
    out.push_back({{point.x, at.y, point.y}, wide, strength});
  }
}

}  // namespace engine
