#include "engine/render/DrawData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <variant>

namespace engine {
namespace {

// Blended × kind × detail × mirrored × fogged × shading.
constexpr int kBucketCount = 2 * kPrimitiveKindCount * kMeshDetailCount * 2 * 2 * 2;

// Radius of a sphere around the unit primitive (sizes in RenderFrame.h).
float BoundingRadius(PrimitiveKind kind) {
  switch (kind) {
    case PrimitiveKind::Cube:
      return 0.867f;
    case PrimitiveKind::Sphere:
      return 0.5f;
    case PrimitiveKind::Cylinder:
      return 1.119f;
    case PrimitiveKind::Capsule:
      return 1.0f;
    case PrimitiveKind::Cone:
      return 0.708f;
    case PrimitiveKind::Plane:
      return 7.072f;
  }
  return 8.0f;
}

struct Frustum {
  std::array<glm::vec4, 6> planes;  // inside: dot(plane.xyz, p) + plane.w >= 0, xyz unit length

  explicit Frustum(const glm::mat4& viewProjection) {
    const glm::mat4 m = glm::transpose(viewProjection);  // rows of the matrix as columns
    planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
  }
  bool Touches(const glm::vec3& centre, float radius) const {
    for (const glm::vec4& p : planes)
      if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
  }
};

// Opaque meshes go front to back, so the depth test spares the shading of what lies behind;
// blended ones back to front, so each is mixed over what it covers. A plane is ordered by the
// eye's height above it, not by its centre: stacked ground layers then go top layer first.
float DrawOrderKey(const MeshInstance& mesh, const glm::vec3& eye, bool blended) {
  const glm::vec3 centre(mesh.world[3]);
  float distance = glm::distance(eye, centre);
  if (mesh.kind == PrimitiveKind::Plane) {
    const glm::vec3 normal = glm::cross(glm::vec3(mesh.world[2]), glm::vec3(mesh.world[0]));
    const float length = glm::length(normal);
    if (length > 0.0f) distance = std::abs(glm::dot(normal / length, eye - centre));
  }
  return blended ? -distance : distance;
}

int BucketIndex(PrimitiveKind kind, Shading shading, MeshDetail detail, bool mirrored, bool fogged,
                bool blended) {
  const int kindAndDetail =
      (int(blended) * kPrimitiveKindCount + int(kind)) * kMeshDetailCount + int(detail);
  return ((kindAndDetail * 2 + int(mirrored)) * 2 + int(fogged)) * 2 + int(shading);
}

MeshBatch BatchOfBucket(int bucket, uint32_t first) {
  MeshBatch batch{};
  batch.shading = Shading(bucket % 2);
  batch.fogged = bucket / 2 % 2;
  batch.mirrored = bucket / 4 % 2;
  batch.detail = MeshDetail(bucket / 8 % kMeshDetailCount);
  batch.kind = PrimitiveKind(bucket / (8 * kMeshDetailCount) % kPrimitiveKindCount);
  batch.blended = bucket >= kBucketCount / 2;
  batch.first = first;
  return batch;
}

// A negative scale turns a mesh inside out: its faces wind the other way round.
bool Mirrored(const glm::mat4& world) {
  return glm::determinant(glm::mat3(world)) < 0.0f;
}

// Whether fog can reach any pixel of a mesh: not when all of it lies nearer than where fog begins.
bool Fogged(const FogSettings& fog, const glm::vec3& eye, const glm::vec3& centre, float radius) {
  return fog.enabled && glm::distance(eye, centre) + radius > fog.start;
}

// Window pixels that one world unit across covers at unit distance in front of a perspective
// camera; 0 for any other projection (everything is then drawn at full detail).
float PixelsPerUnit(const glm::mat4& projection, float windowHeight) {
  if (projection[2][3] == 0.0f) return 0.0f;
  return std::abs(projection[1][1]) * 0.5f * windowHeight;
}

// Round primitives a few pixels across are drawn from coarser meshes: how round they are is
// judged by the width across their axis as it shows on screen.
MeshDetail DetailFor(const MeshInstance& mesh, const glm::vec3& eye, float pixelsPerUnit) {
  if (mesh.kind == PrimitiveKind::Cube || mesh.kind == PrimitiveKind::Plane || pixelsPerUnit <= 0)
    return MeshDetail::Full;
  constexpr float kFullFromPixels = 12.0f, kMediumFromPixels = 3.0f;  // radius across the axis
  const float radius =
      0.5f * std::max(glm::length(glm::vec3(mesh.world[0])), glm::length(glm::vec3(mesh.world[2])));
  const float distance = glm::distance(eye, glm::vec3(mesh.world[3]));
  const float pixels = distance > radius ? radius * pixelsPerUnit / distance : kFullFromPixels;
  return pixels >= kFullFromPixels     ? MeshDetail::Full
         : pixels >= kMediumFromPixels ? MeshDetail::Medium
                                       : MeshDetail::Low;
}

float MaxAxisScale(const glm::mat4& m) {
  return std::sqrt(std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])),
                             glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                             glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}

// Quads that follow go into a batch of this kind and picture: the running one, or a new one where
// either changes.
void UseBatch(DrawData& out, float mode, const std::shared_ptr<const RgbaImage>& image) {
  const uint32_t at = uint32_t(out.uiIndices.size());
  if (!out.uiBatches.empty()) {
    UiBatch& current = out.uiBatches.back();
    if (current.mode == mode && current.image == image) return;
    current.indexCount = at - current.firstIndex;
    if (current.indexCount == 0) out.uiBatches.pop_back();
  }
  out.uiBatches.push_back({image, mode, at, 0});
}

// Appends one quad; corners in reference pixels, uv over the same corners.
void PushQuad(DrawData& out, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
              const glm::vec4& colour, float mode, glm::vec2 centre = {}, glm::vec2 halfSize = {},
              float radius = 0.0f) {
  const uint32_t base = uint32_t(out.uiVertices.size());
  const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
  for (int i = 0; i < 4; ++i)
    out.uiVertices.push_back(
        {corners[i], uvs[i], colour, corners[i] - centre, halfSize, radius, mode});
  out.uiIndices.insert(out.uiIndices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A rounded rect's quad reaches past its edge by the smoothed (or softened) edge so it is not
// cut; the softness rides in the unused uv.
void PushRoundedRect(DrawData& out, UiRect rect, glm::vec4 colour, float radius, float pixel,
                     float softness = 0.0f) {
  const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
  const glm::vec2 half = glm::max(rect.size() * 0.5f, glm::vec2(0.0f));
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  const float reach = pixel + softness * 0.5f;
  UseBatch(out, 0.0f, nullptr);
  PushQuad(out, rect.min - reach, rect.max + reach, {softness, 0.0f}, {softness, 0.0f}, colour,
           0.0f, centre, half, radius);
}

// The reference screen's span on one axis is stretched to the window's on that axis, and an
// edge lying on the screen's border on the other axis goes out to the window's border too.
UiRect ToWindowEdges(UiRect rect, const InterfaceMapping& mapping) {
  const glm::vec2 windowMin = mapping.ToReference({0.0f, 0.0f});
  const glm::vec2 windowMax = mapping.ToReference(mapping.windowSize);
  const glm::vec2 screen{InterfaceMapping::kReferenceWidth, InterfaceMapping::kReferenceHeight};
  const bool spans[2] = {rect.min.x <= 0.0f && rect.max.x >= screen.x,
                         rect.min.y <= 0.0f && rect.max.y >= screen.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (!spans[1 - axis] && !spans[axis]) continue;
    if (rect.min[axis] <= 0.0f) rect.min[axis] = std::min(rect.min[axis], windowMin[axis]);
    if (rect.max[axis] >= screen[axis]) rect.max[axis] = std::max(rect.max[axis], windowMax[axis]);
  }
  return rect;
}

// Maps a point laid out in the unscaled rect (which starts at `origin`) to where the scaled widget
// shows it.
glm::vec2 Scaled(glm::vec2 p, glm::vec2 origin, glm::vec2 scale) {
  return origin + (p - origin) * scale;
}

}  // namespace

void DrawDataBuilder::Build(const RenderFrame& frame, const Font& font,
                            const InterfaceMapping& mapping, DrawData& out) {
  BuildMeshes(frame, PixelsPerUnit(frame.camera.projection, mapping.windowSize.y), out);
  BuildShadows(frame, out);
  BuildInterface(frame, font, mapping, out);
}

void DrawDataBuilder::BuildMeshes(const RenderFrame& frame, float pixelsPerUnit, DrawData& out) {
  const Frustum frustum(frame.camera.projection * frame.camera.view);
  const glm::vec3 eye(glm::inverse(frame.camera.view)[3]);
  visible_.clear();
  out.culledMeshes = 0;
  for (size_t i = 0; i < frame.meshes.size(); ++i) {
    const MeshInstance& mesh = frame.meshes[i];
    const float radius = BoundingRadius(mesh.kind) * MaxAxisScale(mesh.world);
    if (mesh.colour.a <= 0.0f || !frustum.Touches(glm::vec3(mesh.world[3]), radius)) {
      ++out.culledMeshes;
      continue;
    }
    const bool blended = mesh.colour.a < 0.999f;
    const MeshDetail detail = DetailFor(mesh, eye, pixelsPerUnit);
    const bool fogged = Fogged(frame.camera.fog, eye, glm::vec3(mesh.world[3]), radius);
    visible_.push_back(
        {BucketIndex(mesh.kind, mesh.shading, detail, Mirrored(mesh.world), fogged, blended),
         DrawOrderKey(mesh, eye, blended), uint32_t(i)});
  }
  std::sort(visible_.begin(), visible_.end(), [](const Visible& a, const Visible& b) {
    return a.bucket != b.bucket ? a.bucket < b.bucket : a.key < b.key;
  });

  out.meshBatches.clear();
  out.instances.resize(visible_.size());
  for (size_t v = 0; v < visible_.size(); ++v) {
    if (v == 0 || visible_[v].bucket != visible_[v - 1].bucket)
      out.meshBatches.push_back(BatchOfBucket(visible_[v].bucket, uint32_t(v)));
    ++out.meshBatches.back().count;
    const MeshInstance& mesh = frame.meshes[visible_[v].mesh];
    out.instances[v] = {mesh.world, mesh.colour};
  }
}

void DrawDataBuilder::BuildShadows(const RenderFrame& frame, DrawData& out) {
  const Frustum frustum(frame.camera.projection * frame.camera.view);
  out.shadows.clear();
  for (const BlobShadow& shadow : frame.shadows)
    if (frustum.Touches(shadow.groundPoint, shadow.radius)) out.shadows.push_back(shadow);
}

void DrawDataBuilder::BuildInterface(const RenderFrame& frame, const Font& font,
                                     const InterfaceMapping& mapping, DrawData& out) {
  out.uiVertices.clear();
  out.uiIndices.clear();
  out.uiBatches.clear();
  const float pixel = 1.0f / mapping.scale;  // one window pixel in reference pixels

  for (const UiItem& item : frame.interface) {
    std::visit(
        [&](const auto& it) {
          using T = std::decay_t<decltype(it)>;
          if constexpr (std::is_same_v<T, UiRoundedRect>) {
            UiRect rect = it.rect;
            glm::vec4 colour = it.colour;
            if (it.pressed) {
              const float inset = std::min(2.0f, std::min(rect.size().x, rect.size().y) * 0.05f);
              rect.min += inset;
              rect.max -= inset;
              colour = glm::vec4(glm::vec3(colour) * 0.8f, colour.a);
            }
            PushRoundedRect(out, ToWindowEdges(rect, mapping), colour, it.cornerRadius, pixel,
                            it.softness);
          } else if constexpr (std::is_same_v<T, UiImage>) {
            if (it.image && !it.image->empty()) {
              UseBatch(out, 1.0f, it.image);
              PushQuad(out, it.rect.min, it.rect.max, it.uv.min, it.uv.max, it.tint, 1.0f);
            } else {
              PushRoundedRect(out, ToWindowEdges(it.rect, mapping), it.tint, 0.0f, 0.0f);
            }
          } else {
            PushText(it, font, mapping, out);
          }
        },
        item);
  }
  if (out.uiBatches.empty()) return;
  UiBatch& last = out.uiBatches.back();
  last.indexCount = uint32_t(out.uiIndices.size()) - last.firstIndex;
  if (last.indexCount == 0) out.uiBatches.pop_back();
}

void DrawDataBuilder::PushText(const UiText& text, const Font& font,
                               const InterfaceMapping& mapping, DrawData& out) {
  // A widget scaled to (almost) nothing shows nothing; laying it out would divide by zero.
  constexpr float kSmallestScale = 0.01f;
  if (text.scale.x < kSmallestScale || text.scale.y < kSmallestScale) return;
  const glm::vec2 origin = text.rect.min;
  UiText unscaled = text;
  unscaled.rect.max = origin + text.rect.size() / text.scale;
  LayoutText(font, unscaled, mapping.scale * std::min(text.scale.x, text.scale.y), layout_);

  if (text.outline.a > 0.0f) {
    // A rim around the letters, at least a window pixel wide: each rim quad draws its glyph moved
    // eight ways at once (see the text rim program).
    const float rim =
        std::max(text.size * 0.06f * std::min(text.scale.x, text.scale.y), 1.0f / mapping.scale);
    UseBatch(out, 3.0f, nullptr);
    for (const PlacedGlyph& g : layout_.glyphs) {
      const glm::vec2 min = Scaled(g.min, origin, text.scale);
      const glm::vec2 max = Scaled(g.max, origin, text.scale);
      const glm::vec2 rimUv = rim * (g.uvMax - g.uvMin) / glm::max(max - min, glm::vec2(1e-6f));
      PushQuad(out, min - rim, max + rim, g.uvMin - rimUv, g.uvMax + rimUv, text.outline, 3.0f, {},
               {}, 0.0f);
      for (size_t i = out.uiVertices.size() - 4; i < out.uiVertices.size(); ++i) {
        out.uiVertices[i].local = g.uvMin;  // the glyph's own part of the atlas
        out.uiVertices[i].halfSize = g.uvMax;
        out.uiVertices[i].rim = rimUv;
      }
    }
  }
  UseBatch(out, 2.0f, nullptr);
  for (const PlacedGlyph& g : layout_.glyphs)
    PushQuad(out, Scaled(g.min, origin, text.scale), Scaled(g.max, origin, text.scale), g.uvMin,
             g.uvMax, text.colour, 2.0f);
  if (layout_.hasCaret) {
    const float width = std::max(2.0f, text.size * 0.08f);
    const glm::vec2 top = layout_.caretTop - glm::vec2(width * 0.5f, 0.0f);
    PushRoundedRect(out,
                    {Scaled(top, origin, text.scale),
                     Scaled(top + glm::vec2(width, layout_.caretHeight), origin, text.scale)},
                    text.caretColour, 0.0f, 0.0f);
  }
}

}  // namespace engine
