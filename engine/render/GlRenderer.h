#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>

#include "engine/render/DrawData.h"
#include "engine/render/Font.h"
#include "engine/render/GlApi.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RgbaImage.h"

namespace engine {

struct RenderStats {
  int drawCalls = 0;
  int meshesDrawn = 0;
  int meshesCulled = 0;
};

// Draws RenderFrames with OpenGL 3.3 core in the context current when it was made (and must be
// current whenever it is used): lit opaque meshes front to back (instanced, one call per
// primitive kind and shading; the far sides of closed ones left out), the sky where they leave it
// uncovered, blob shadows, blended meshes back to front, particles, then the interface. Throws
// std::runtime_error when a shader does not build (each when it is first drawn with).
class GlRenderer {
 public:
  explicit GlRenderer(std::shared_ptr<const Font> font = nullptr);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  void Draw(const RenderFrame& frame, glm::ivec2 drawableSize);
  // The pixels of the frame just drawn (before the buffers are swapped), rows top to bottom.
  RgbaImage ReadPixels(glm::ivec2 drawableSize) const;

  const RenderStats& stats() const { return stats_; }
  const Font& font() const { return *font_; }
  std::shared_ptr<const Font> sharedFont() const { return font_; }

 private:
  struct Program;
  struct MeshBuffers;
  struct CachedTexture;

  std::unique_ptr<MeshBuffers> MakeMeshBuffers(const MeshData& data);
  void DrawSky(const CameraView& camera);
  void DrawMeshBatches(bool blended);
  void DrawShadows();
  void DrawParticles(const RenderFrame& frame);
  void DrawWorld(const RenderFrame& frame);
  void DrawInterface(const InterfaceMapping& mapping, uint32_t skipped);
  const Program& Built(std::unique_ptr<Program>& program, const char* vertex, const char* fragment,
                       const char* name);
  void SetFrameUniforms(const Program& program) const;
  uint32_t TextureFor(const std::shared_ptr<const RgbaImage>& image);
  void ForgetDeadTextures();  // textures of pictures nobody holds any more

  GlApi gl_;
  std::shared_ptr<const Font> font_;
  DrawDataBuilder builder_;
  DrawData data_;
  RenderStats stats_;

  std::unique_ptr<Program> flatMeshProgram_, smoothMeshProgram_, skyProgram_, shadowProgram_,
      particleProgram_;
  std::unique_ptr<Program> unfoggedFlatMeshProgram_;
  std::unique_ptr<Program> uiPrograms_[4];  // by UiVertex::mode
  std::unique_ptr<MeshBuffers> meshes_[kPrimitiveKindCount][2][kMeshDetailCount];
  uint32_t instanceBuffer_ = 0;
  uint32_t quadBuffer_ = 0;  // a unit square, corners -1..1, for shadows and particles
  uint32_t shadowVao_ = 0, shadowInstances_ = 0;
  uint32_t particleVao_ = 0, particleInstances_ = 0;
  uint32_t uiVao_ = 0, uiVertices_ = 0, uiIndices_ = 0;
  uint32_t emptyVao_ = 0;
  uint32_t fontTexture_ = 0;
  std::map<const RgbaImage*, CachedTexture> textures_;

  // Per-frame camera values the programs share.
  glm::mat4 viewProjection_{1.0f};
  bool viewMirrors_ = false;  // the camera's handedness turns the faces' winding round
  glm::vec3 eye_{0.0f};
  glm::vec3 cameraRight_{1, 0, 0}, cameraUp_{0, 1, 0};
  SunLight sun_;
  FogSettings fog_;
};

}  // namespace engine
