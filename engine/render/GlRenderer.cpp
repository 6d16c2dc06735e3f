/*
 * Draws a frame in a fixed order: sky, opaque meshes, blob shadows, see-through meshes, particles,
 * then the interface. Draw() has the builder turn the frame into arrays with batches over them and
 * stores the camera, sun and fog in members; the pass methods read both, so they belong inside
 * Draw(). The passes also lean on the blend and depth state set between them, which makes their
 * order matter. Buffers are made in the constructor, world programs and picture textures on first
 * use. An OpenGL context must be current throughout, destruction included.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Shaders.h"

namespace engine {

struct GlRenderer::Program {
  // A reference, so the GlApi must outlive the program, whose destructor still calls through it.
  const GlApi& gl;
  GLuint id = 0;

  Program(const GlApi& api, const char* vertexSource, const char* fragmentSource, const char* name)
      : gl(api) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    id = gl.CreateProgram();
    gl.AttachShader(id, vs);
    gl.AttachShader(id, fs);
    gl.LinkProgram(id);
    // Deleting an attached shader only marks it; OpenGL frees it together with the program.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = 0;
    gl.GetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[2048] = {};
      gl.GetProgramInfoLog(id, sizeof log, nullptr, log);
      // A throwing constructor does not run the destructor, so the program is deleted here.
      gl.DeleteProgram(id);
      throw std::runtime_error(std::string("OpenGL: the ") + name +
                               " program does not link: " + log);
    }
  }
  ~Program() { gl.DeleteProgram(id); }

  GLuint Compile(GLenum type, const char* source, const char* name) const {
    const GLuint shader = gl.CreateShader(type);
    gl.ShaderSource(shader, 1, &source, nullptr);
    gl.CompileShader(shader);
    GLint ok = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      char log[2048] = {};
      gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
      gl.DeleteShader(shader);
      throw std::runtime_error(std::string("OpenGL: the ") + name +
                               " shader does not compile: " + log);
    }
    return shader;
  }
  // Gives -1 for a name the linked program does not use, and OpenGL ignores a value set at -1, so
  // a misspelt uniform fails silently. The Set overloads write to the program in use, so
  // UseProgram must come first.
  GLint At(const char* uniform) const { return gl.GetUniformLocation(id, uniform); }
  void Set(const char* u, int v) const { gl.Uniform1i(At(u), v); }
  void Set(const char* u, float v) const { gl.Uniform1f(At(u), v); }
  void Set(const char* u, glm::vec2 v) const { gl.Uniform2f(At(u), v.x, v.y); }
  void Set(const char* u, glm::vec3 v) const { gl.Uniform3f(At(u), v.x, v.y, v.z); }
  void Set(const char* u, const glm::mat4& m) const {
    gl.UniformMatrix4fv(At(u), 1, GL_FALSE, glm::value_ptr(m));
  }
};

struct GlRenderer::MeshBuffers {
  // The VAO remembers the index buffer and the layout of the per-vertex attributes; the
  // per-instance ones are set anew for each batch.
  GLuint vao = 0, vertices = 0, indices = 0;
  GLsizei indexCount = 0;
};

struct GlRenderer::CachedTexture {
  GLuint id = 0;
  // Weak, so that the cache does not keep a picture alive; once it expires, ForgetDeadTextures()
  // frees the texture.
  std::weak_ptr<const RgbaImage> source;
};

namespace {

constexpr uint32_t kIndicesPerQuad = 6;  // as the draw data makes every quad

// OpenGL takes byte offsets into the bound buffer through pointer parameters.
const void* Offset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

GLuint MakeTexture(const GlApi& gl, GLint internalFormat, GLenum format, int w, int h,
                   const void* pixels) {
  GLuint id = 0;
  gl.GenTextures(1, &id);
  gl.BindTexture(GL_TEXTURE_2D, id);
  // Rows are tightly packed. With the default alignment of 4, a one-byte-per-pixel image 5 wide
  // would be read as rows of 8 bytes and come out skewed.
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl.TexImage2D(GL_TEXTURE_2D, 0, internalFormat, w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
  // There are no mipmaps, and the default minifying filter needs them: without this line the
  // texture would count as incomplete and not sample properly.
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

// Streams data into a buffer, replacing last frame's contents.
void Upload(const GlApi& gl, GLenum target, GLuint buffer, size_t bytes, const void* data) {
  gl.BindBuffer(target, buffer);
  // Fresh storage lets the driver keep the old contents for draws still in flight instead of
  // waiting for them. The buffer keeps its name, so VAOs that point at it stay valid.
  gl.BufferData(target, GLsizeiptr(bytes), nullptr, GL_STREAM_DRAW);
  if (bytes) gl.BufferSubData(target, 0, GLsizeiptr(bytes), data);
}

void FloatAttribute(const GlApi& gl, GLuint index, int components, size_t stride, size_t offset,
                    GLuint divisor) {
  // The bound VAO records the array buffer bound at this moment, so both must be bound first. A
  // divisor of 0 advances per vertex, 1 per instance.
  gl.EnableVertexAttribArray(index);
  gl.VertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, GLsizei(stride), Offset(offset));
  gl.VertexAttribDivisor(index, divisor);
}

// An opaque, plain interface item over the whole screen: a menu's backdrop (the draw data
// stretches such an item to the window's edges, as one quad).
bool IsBackdrop(const UiItem& item) {
  const auto* image = std::get_if<UiImage>(&item);
  // A picture with content may have see-through pixels, and a tint below full alpha lets the world
  // through, so neither counts.
  if (!image || (image->image && !image->image->empty()) || image->tint.a < 1.0f) return false;
  const glm::vec2 screen{InterfaceMapping::kReferenceWidth, InterfaceMapping::kReferenceHeight};
  return glm::all(glm::lessThanEqual(image->rect.min, glm::vec2(0.0f))) &&
         glm::all(glm::greaterThanEqual(image->rect.max, screen));
}

// A backdrop hides the world: drawing the sky and the meshes behind it would only cost time,
// most of all in a software GL.
bool InterfaceHidesTheWorld(const std::vector<UiItem>& interface) {
  return std::any_of(interface.begin(), interface.end(), IsBackdrop);
}

}  // namespace

GlRenderer::GlRenderer(std::shared_ptr<const Font> font) : font_(std::move(font)) {
  // Must come before the OpenGL calls below, which go through the loaded pointers.
  gl_.Load();
  if (!font_) font_ = std::make_shared<const Font>(Font::LoadDefault());

  uiProgram_ =
      std::make_unique<Program>(gl_, shaders::kUiVertex, shaders::kUiFragment, "interface");

  gl_.GenBuffers(1, &instanceBuffer_);
  for (int kind = 0; kind < kPrimitiveKindCount; ++kind) {
    for (int shading = 0; shading < 2; ++shading) {
      const MeshData data = MakePrimitiveMesh(PrimitiveKind(kind), Shading(shading));
      auto buffers = std::make_unique<MeshBuffers>();
      gl_.GenVertexArrays(1, &buffers->vao);
      gl_.BindVertexArray(buffers->vao);
      gl_.GenBuffers(1, &buffers->vertices);
      gl_.BindBuffer(GL_ARRAY_BUFFER, buffers->vertices);
      gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
      FloatAttribute(gl_, 0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position), 0);
      FloatAttribute(gl_, 1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal), 0);
      gl_.GenBuffers(1, &buffers->indices);
      // The index buffer binding is part of the VAO, so this has to happen while the mesh's VAO is
      // bound.
      gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers->indices);
      gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
      buffers->indexCount = GLsizei(data.indices.size());
      meshes_[kind][shading] = std::move(buffers);
    }
  }

  // Two triangles spanning -1 to 1, shared by shadows and particles, which draw these 6 vertices
  // once per instance.
  const float square[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
  gl_.GenBuffers(1, &quadBuffer_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  gl_.BufferData(GL_ARRAY_BUFFER, sizeof square, square, GL_STATIC_DRAW);

  gl_.GenVertexArrays(1, &shadowVao_);
  gl_.BindVertexArray(shadowVao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  FloatAttribute(gl_, 0, 2, 2 * sizeof(float), 0, 0);
  gl_.GenBuffers(1, &shadowInstances_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, shadowInstances_);
  // Four floats are read from groundPoint onwards, so reordering BlobShadow's fields can change
  // what the shader receives. Particle's position below is read the same way.
  FloatAttribute(gl_, 1, 4, sizeof(BlobShadow), offsetof(BlobShadow, groundPoint), 1);
  FloatAttribute(gl_, 2, 1, sizeof(BlobShadow), offsetof(BlobShadow, strength), 1);

  gl_.GenVertexArrays(1, &particleVao_);
  gl_.BindVertexArray(particleVao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  FloatAttribute(gl_, 0, 2, 2 * sizeof(float), 0, 0);
  gl_.GenBuffers(1, &particleInstances_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, particleInstances_);
  FloatAttribute(gl_, 1, 4, sizeof(Particle), offsetof(Particle, position), 1);
  FloatAttribute(gl_, 2, 4, sizeof(Particle), offsetof(Particle, colour), 1);

  gl_.GenVertexArrays(1, &uiVao_);
  gl_.BindVertexArray(uiVao_);
  gl_.GenBuffers(1, &uiVertices_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, uiVertices_);
  FloatAttribute(gl_, 0, 2, sizeof(UiVertex), offsetof(UiVertex, position), 0);
  FloatAttribute(gl_, 1, 2, sizeof(UiVertex), offsetof(UiVertex, uv), 0);
  FloatAttribute(gl_, 2, 4, sizeof(UiVertex), offsetof(UiVertex, colour), 0);
  FloatAttribute(gl_, 3, 2, sizeof(UiVertex), offsetof(UiVertex, local), 0);
  FloatAttribute(gl_, 4, 2, sizeof(UiVertex), offsetof(UiVertex, halfSize), 0);
  FloatAttribute(gl_, 5, 1, sizeof(UiVertex), offsetof(UiVertex, radius), 0);
  FloatAttribute(gl_, 6, 1, sizeof(UiVertex), offsetof(UiVertex, mode), 0);
  gl_.GenBuffers(1, &uiIndices_);
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices_);

  // Has no attributes; a core profile refuses to draw without a VAO bound, even when the shader
  // takes no vertex input.
  gl_.GenVertexArrays(1, &emptyVao_);
  gl_.BindVertexArray(0);

  fontTexture_ = MakeTexture(gl_, GL_R8, GL_RED, font_->atlasWidth(), font_->atlasHeight(),
                             font_->atlas().data());
  const uint8_t white[4] = {255, 255, 255, 255};
  whiteTexture_ = MakeTexture(gl_, GL_RGBA8, GL_RGBA, 1, 1, white);
}

// The programs are deleted after this body, when the unique_ptr members holding them are
// destroyed. Textures of pictures are freed here whether or not the pictures still live.
GlRenderer::~GlRenderer() {
  for (auto& kind : meshes_)
    for (auto& mesh : kind) {
      if (!mesh) continue;
      gl_.DeleteVertexArrays(1, &mesh->vao);
      gl_.DeleteBuffers(1, &mesh->vertices);
      gl_.DeleteBuffers(1, &mesh->indices);
    }
  const GLuint buffers[] = {instanceBuffer_,    quadBuffer_, shadowInstances_,
                            particleInstances_, uiVertices_, uiIndices_};
  gl_.DeleteBuffers(GLsizei(std::size(buffers)), buffers);
  const GLuint arrays[] = {shadowVao_, particleVao_, uiVao_, emptyVao_};
  gl_.DeleteVertexArrays(GLsizei(std::size(arrays)), arrays);
  gl_.DeleteTextures(1, &fontTexture_);
  gl_.DeleteTextures(1, &whiteTexture_);
  for (auto& [key, texture] : textures_) gl_.DeleteTextures(1, &texture.id);
}

void GlRenderer::Draw(const RenderFrame& frame, glm::ivec2 drawableSize) {
  const InterfaceMapping mapping = InterfaceMapping::ForWindow(glm::vec2(drawableSize));
  builder_.Build(frame, *font_, mapping, data_);
  stats_ = {};
  stats_.meshesCulled = int(data_.culledMeshes);
  stats_.meshesDrawn = int(data_.instances.size());

  viewProjection_ = frame.camera.projection * frame.camera.view;
  // The inverse of the view matrix carries the camera's position in its last column.
  eye_ = glm::vec3(glm::inverse(frame.camera.view)[3]);
  const glm::mat4& view = frame.camera.view;
  // glm stores matrices by column, so view[0][0], view[1][0], view[2][0] is the first row of the
  // rotation: the camera's right in world space. The second row is its up.
  cameraRight_ = glm::vec3(view[0][0], view[1][0], view[2][0]);
  cameraUp_ = glm::vec3(view[0][1], view[1][1], view[2][1]);
  sun_ = frame.sun;
  fog_ = frame.camera.fog;

  gl_.Viewport(0, 0, drawableSize.x, drawableSize.y);
  // A clear leaves the depth buffer untouched while depth writes are off.
  gl_.DepthMask(GL_TRUE);
  // A backdrop drawn first is the clear colour instead of a quad over every pixel.
  const bool backdropFirst = !frame.interface.empty() && IsBackdrop(frame.interface.front());
  const glm::vec3 clear = backdropFirst ? glm::vec3(std::get<UiImage>(frame.interface.front()).tint)
                                        : frame.camera.skyColour;
  gl_.ClearColor(clear.r, clear.g, clear.b, 1);
  gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl_.Disable(GL_CULL_FACE);  // mirrored objects and planes seen from below stay visible
  // A left-handed camera (the engine's +Z forward) mirrors the picture, and with it the winding
  // that tells the outside of a face from the inside.
  gl_.FrontFace(glm::determinant(viewProjection_) > 0.0f ? GL_CW : GL_CCW);

  const bool worldShows = !InterfaceHidesTheWorld(frame.interface);
  if (worldShows) DrawSky(frame.camera);

  Upload(gl_, GL_ARRAY_BUFFER, instanceBuffer_, data_.instances.size() * sizeof(MeshInstanceData),
         data_.instances.data());
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthFunc(GL_LEQUAL);
  gl_.Disable(GL_BLEND);
  if (worldShows) DrawMeshBatches(false);

  gl_.Enable(GL_BLEND);
  // Alpha uses GL_ONE so that an opaque target stays opaque: half-transparent over alpha 1 gives
  // 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // See-through things are still tested against the opaque meshes' depth but write none of their
  // own, so one does not cut a hole in another drawn after it.
  gl_.DepthMask(GL_FALSE);
  if (worldShows) {
    DrawShadows(frame);
    DrawMeshBatches(true);
    DrawParticles(frame);
  }

  gl_.Disable(GL_DEPTH_TEST);
  DrawInterface(mapping, backdropFirst ? kIndicesPerQuad : 0);
  gl_.DepthMask(GL_TRUE);
  gl_.BindVertexArray(0);
  ForgetDeadTextures();
}

// The world's programs are built when first drawn with: a menu needs none of them, and its first
// frame comes sooner for not compiling them.
const GlRenderer::Program& GlRenderer::Built(std::unique_ptr<Program>& program, const char* vertex,
                                             const char* fragment, const char* name) {
  // Compiling here means that a broken world shader throws from Draw() on the first frame that
  // needs it, not from the constructor. Later calls ignore the source arguments.
  if (!program) program = std::make_unique<Program>(gl_, vertex, fragment, name);
  return *program;
}

void GlRenderer::SetFrameUniforms(const Program& program) const {
  gl_.UseProgram(program.id);
  program.Set("uViewProjection", viewProjection_);
  program.Set("uEye", eye_);
  program.Set("uFogColour", fog_.colour);
  program.Set("uFog", glm::vec3(fog_.start, fog_.end, fog_.enabled ? 1.0f : 0.0f));
}

void GlRenderer::DrawSky(const CameraView& camera) {
  // Without fog the horizon is the sky colour moved 30% towards white: a channel of 0.4 becomes
  // 0.4 * 0.7 + 0.3 = 0.58. With fog it takes the fog colour, the same one the meshes are given.
  const glm::vec3 horizon =
      camera.fog.enabled ? camera.fog.colour : glm::mix(camera.skyColour, glm::vec3(1.0f), 0.3f);
  // With the test disabled OpenGL writes no depth either, so the sky leaves the cleared depth for
  // the meshes.
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Disable(GL_BLEND);
  const Program& sky = Built(skyProgram_, shaders::kSkyVertex, shaders::kSkyFragment, "sky");
  gl_.UseProgram(sky.id);
  sky.Set("uInverseViewProjection", glm::inverse(viewProjection_));
  sky.Set("uSky", camera.skyColour);
  sky.Set("uHorizon", horizon);
  gl_.BindVertexArray(emptyVao_);
  gl_.DrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
}

void GlRenderer::DrawMeshBatches(bool blended) {
  bool programReady = false;
  for (const MeshBatch& batch : data_.meshBatches) {
    if (batch.blended != blended) continue;
    // Set up at the first matching batch, so a pass with nothing to draw neither compiles nor
    // switches to the program.
    if (!programReady) {
      const Program& mesh =
          Built(meshProgram_, shaders::kMeshVertex, shaders::kMeshFragment, "mesh");
      SetFrameUniforms(mesh);
      // The direction must not be zero, as normalising it would give NaN.
      const glm::vec3 toSun = -glm::normalize(sun_.direction);
      mesh.Set("uToSun", toSun);
      mesh.Set("uSunColour", sun_.colour);
      mesh.Set("uAmbient", sun_.ambient);
      programReady = true;
    }
    const MeshBuffers& mesh = *meshes_[int(batch.kind)][int(batch.shading)];
    gl_.BindVertexArray(mesh.vao);
    gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Without base-instance draws in 3.3, the batch's start is given through the pointers.
    const size_t base = size_t(batch.first) * sizeof(MeshInstanceData);
    // A mat4 attribute takes four locations, one per column: 2 to 5 here, with the colour at 6.
    for (GLuint column = 0; column < 4; ++column)
      FloatAttribute(gl_, 2 + column, 4, sizeof(MeshInstanceData),
                     base + offsetof(MeshInstanceData, world) + column * sizeof(glm::vec4), 1);
    FloatAttribute(gl_, 6, 4, sizeof(MeshInstanceData), base + offsetof(MeshInstanceData, colour),
                   1);
    gl_.DrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                              GLsizei(batch.count));
    ++stats_.drawCalls;
  }
}

void GlRenderer::DrawShadows(const RenderFrame& frame) {
  if (frame.shadows.empty()) return;
  SetFrameUniforms(
      Built(shadowProgram_, shaders::kShadowVertex, shaders::kShadowFragment, "shadow"));
  Upload(gl_, GL_ARRAY_BUFFER, shadowInstances_, frame.shadows.size() * sizeof(BlobShadow),
         frame.shadows.data());
  gl_.BindVertexArray(shadowVao_);
  // Pulled towards the eye so the disc never fights with the ground it lies on.
  gl_.Enable(GL_POLYGON_OFFSET_FILL);
  gl_.PolygonOffset(-2.0f, -4.0f);
  gl_.DrawArraysInstanced(GL_TRIANGLES, 0, 6, GLsizei(frame.shadows.size()));
  // Otherwise the offset would also shift the blended meshes and particles drawn next.
  gl_.Disable(GL_POLYGON_OFFSET_FILL);
  ++stats_.drawCalls;
}

void GlRenderer::DrawParticles(const RenderFrame& frame) {
  if (frame.particles.empty()) return;
  const Program& particle =
      Built(particleProgram_, shaders::kParticleVertex, shaders::kParticleFragment, "particle");
  SetFrameUniforms(particle);
  particle.Set("uCameraRight", cameraRight_);
  particle.Set("uCameraUp", cameraUp_);
  Upload(gl_, GL_ARRAY_BUFFER, particleInstances_, frame.particles.size() * sizeof(Particle),
         frame.particles.data());
  gl_.BindVertexArray(particleVao_);
  gl_.DrawArraysInstanced(GL_TRIANGLES, 0, 6, GLsizei(frame.particles.size()));
  ++stats_.drawCalls;
}

// The first `skipped` indices are not drawn (a backdrop already cleared to).
void GlRenderer::DrawInterface(const InterfaceMapping& mapping, uint32_t skipped) {
  if (data_.uiBatches.empty()) return;
  gl_.UseProgram(uiProgram_->id);
  uiProgram_->Set("uScale", mapping.scale);
  uiProgram_->Set("uOffset", mapping.offset);
  uiProgram_->Set("uViewport", mapping.windowSize);
  // One window pixel in interface units: at scale 2 it is 0.5.
  uiProgram_->Set("uPixel", 1.0f / mapping.scale);
  uiProgram_->Set("uImage", 0);
  uiProgram_->Set("uFont", 1);
  gl_.ActiveTexture(GL_TEXTURE1);
  gl_.BindTexture(GL_TEXTURE_2D, fontTexture_);
  // Bound before the index upload, since binding an element buffer changes whichever VAO is bound.
  gl_.BindVertexArray(uiVao_);
  Upload(gl_, GL_ARRAY_BUFFER, uiVertices_, data_.uiVertices.size() * sizeof(UiVertex),
         data_.uiVertices.data());
  Upload(gl_, GL_ELEMENT_ARRAY_BUFFER, uiIndices_, data_.uiIndices.size() * sizeof(uint32_t),
         data_.uiIndices.data());
  // Unit 0 stays active through the loop, so a texture made by TextureFor() on the way is bound
  // there and the font keeps unit 1.
  gl_.ActiveTexture(GL_TEXTURE0);
  for (const UiBatch& batch : data_.uiBatches) {
    // Clips the skipped indices off the batch: with 6 skipped, a batch of 30 from index 0 draws 24
    // from index 6, and a batch of exactly 6 is left out.
    const uint32_t first = std::max(batch.firstIndex, skipped);
    const uint32_t end = batch.firstIndex + batch.indexCount;
    if (first >= end) continue;
    gl_.BindTexture(GL_TEXTURE_2D, batch.image ? TextureFor(batch.image) : whiteTexture_);
    gl_.DrawElements(GL_TRIANGLES, GLsizei(end - first), GL_UNSIGNED_INT,
                     Offset(first * sizeof(uint32_t)));
    ++stats_.drawCalls;
  }
}

uint32_t GlRenderer::TextureFor(const std::shared_ptr<const RgbaImage>& image) {
  // Adds an entry with id 0 for a picture not seen before. Pixels are uploaded once, so later
  // changes to them would not show.
  CachedTexture& cached = textures_[image.get()];
  // A picture that died and a new one made at the same address must not share a texture.
  if (cached.id && cached.source.lock() != image) {
    gl_.DeleteTextures(1, &cached.id);
    cached.id = 0;
  }
  if (!cached.id) {
    cached.id =
        MakeTexture(gl_, GL_RGBA8, GL_RGBA, image->width, image->height, image->pixels.data());
    cached.source = image;
  }
  return cached.id;
}

// Draw() calls this after its last draw. erase() returns the next entry, so the iterator is
// advanced by hand only when an entry is kept.
void GlRenderer::ForgetDeadTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.expired()) {
      gl_.DeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

RgbaImage GlRenderer::ReadPixels(glm::ivec2 size) const {
  RgbaImage image;
  image.width = size.x;
  image.height = size.y;
  image.pixels.resize(size_t(size.x) * size.y * 4);
  std::vector<uint8_t> bottomUp(image.pixels.size());
  // Call after Draw() and before the buffers are swapped, as a swap leaves the back buffer's
  // contents undefined.
  gl_.ReadBuffer(GL_BACK);
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl_.ReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  const size_t row = size_t(size.x) * 4;
  // OpenGL's first row is the bottom one: with height 3, output row 0 comes from row 2.
  for (int y = 0; y < size.y; ++y)
    std::copy_n(bottomUp.data() + size_t(size.y - 1 - y) * row, row, image.pixels.data() + y * row);
  for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;  // a window is opaque
  return image;
}

}  // namespace engine
