#pragma once
#include <cstdint>
#include <future>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/BlobShadows.h"
#include "engine/render/InterfaceMapping.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/WidgetDrawing.h"

namespace engine {

class Runtime;
class Window;
class GlRenderer;
class Font;
class MeshRenderer;
class Camera;
class Light;
struct RenderStats;

// Draws the world and the interface into a window once a frame. The frame is collected from what
// is live (the current scene and the objects that live across scenes): the rendering camera, the
// light, every enabled MeshRenderer, blob shadows, the particles of particle systems and the
// widgets of the interface. Headless it keeps the cameras' registry (Camera::main works) and
// draws nothing.
class RenderSystem : public System {
 public:
  explicit RenderSystem(Runtime& runtime);
  ~RenderSystem() override;

  // Draws into this window from now on; its GL context must be current. nullptr stops drawing
  // (call it before the window goes away: the renderer's GL objects are freed then).
  void AttachWindow(Window* window);
  // Starts reading and baking the interface font on its own thread, so that a window attached
  // later need not wait for it (call it before opening the window).
  void PreloadFont();
  Window* window() const { return window_; }
  // Reads the window's pending events into the runtime's input (call before each frame). False
  // once the window has been asked to close; always true without a window.
  bool PumpEvents();

  void Render() override;
  // What Render draws, collected now (works headless too).
  void BuildFrame(RenderFrame& frame);
  // Draws the last frame again and writes it to a PNG. Throws std::runtime_error without a
  // window or when the file cannot be written.
  void Screenshot(const std::string& path);

  // The window's size in its own (pointer) coordinates, or 1280×720 without one.
  glm::vec2 screenSize() const;
  InterfaceMapping interfaceMapping() const { return InterfaceMapping::ForWindow(screenSize()); }
  const RenderFrame& lastFrame() const { return frame_; }
  const RenderStats* stats() const;  // of the last draw, nullptr without a window

  Camera* currentCamera() const;
  Camera* mainCamera() const;
  Light* activeLight() const { return lights_.empty() ? nullptr : lights_.front(); }
  size_t meshRendererCount() const { return meshes_.size(); }

  void Register(MeshRenderer& mesh);
  void Unregister(MeshRenderer& mesh);
  void Register(Camera& camera);
  void Unregister(Camera& camera);
  void Register(Light& light);
  void Unregister(Light& light);

 private:
  void CollectCamera(RenderFrame& frame) const;
  void CollectMeshes(RenderFrame& frame);
  void CollectParticles(RenderFrame& frame) const;

  Runtime& runtime_;
  Window* window_ = nullptr;
  std::unique_ptr<GlRenderer> renderer_;
  std::shared_future<std::shared_ptr<const Font>> font_;
  RenderFrame frame_;
  std::vector<MeshRenderer*> meshes_;
  std::unordered_map<const MeshRenderer*, size_t> meshIndex_;
  std::vector<Camera*> cameras_;  // in the order they were enabled
  std::vector<Light*> lights_;
  std::vector<size_t> shadowCasters_;
  BlobShadowPlacer shadows_;
  WidgetDrawing widgets_;
};

}  // namespace engine
