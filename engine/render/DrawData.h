#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/InterfaceMapping.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextLayout.h"

namespace engine {

// The per-instance data of an instanced mesh draw, as the vertex shader reads it.
struct MeshInstanceData {
  glm::mat4 world;
  glm::vec4 colour;
};

// A run of instances of one mesh, drawn with one call. Blended runs come after all opaque ones.
struct MeshBatch {
  PrimitiveKind kind;
  Shading shading;
  MeshDetail detail;
  bool mirrored;  // a negative scale: the faces wind the other way round
  bool fogged;    // false: every instance is nearer than where fog begins
  bool blended;
  uint32_t first;
  uint32_t count;
};

// One corner of an interface quad. mode 0: rounded rect (local/halfSize/radius give its shape),
// 1: picture × colour, 2: font coverage × colour, 3: a text's rim (local and halfSize hold the
// glyph's corners in the atlas, rim how far the rim reaches there).
struct UiVertex {
  glm::vec2 position;  // reference pixels
  glm::vec2 uv;
  glm::vec4 colour;
  glm::vec2 local;  // position relative to the rect's centre, reference pixels
  glm::vec2 halfSize;
  float radius;
  float mode;
  glm::vec2 rim{0.0f};
};

// Interface triangles of one mode (as UiVertex::mode) that share one picture (or need none),
// drawn with one call.
struct UiBatch {
  std::shared_ptr<const RgbaImage> image;
  float mode;
  uint32_t firstIndex;
  uint32_t indexCount;
};

struct DrawData {
  std::vector<MeshInstanceData> instances;
  std::vector<MeshBatch> meshBatches;
  uint32_t culledMeshes = 0;
  std::vector<BlobShadow> shadows;  // those that touch the view
  std::vector<UiVertex> uiVertices;
  std::vector<uint32_t> uiIndices;
  std::vector<UiBatch> uiBatches;
};

// Turns a RenderFrame into draw data on the CPU: meshes and blob shadows outside the view are
// dropped, the meshes left
// grouped by primitive, shading, detail (round ones that show small get coarser meshes), fog
// (whether it can reach them) and blending, opaque ones front to back and blended ones back to
// front within their group; the interface becomes one vertex stream cut into
// batches only where the kind of quad or the picture changes. Reuses the storage of `out` from
// frame to frame.
class DrawDataBuilder {
 public:
  void Build(const RenderFrame& frame, const Font& font, const InterfaceMapping& mapping,
             DrawData& out);

 private:
  void BuildMeshes(const RenderFrame& frame, float pixelsPerUnit, DrawData& out);
  static void BuildShadows(const RenderFrame& frame, DrawData& out);
  void BuildInterface(const RenderFrame& frame, const Font& font, const InterfaceMapping& mapping,
                      DrawData& out);
  void PushText(const UiText& text, const Font& font, const InterfaceMapping& mapping,
                DrawData& out);

  struct Visible {
    int bucket;
    float key;  // draw order within the bucket
    uint32_t mesh;
  };
  std::vector<Visible> visible_;
  TextLayoutResult layout_;
};

}  // namespace engine
