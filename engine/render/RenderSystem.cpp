/*
 * Gathers the scene into a RenderFrame and has a GlRenderer draw it in the attached window. Mesh
 * renderers, cameras and lights register themselves and are held as plain pointers, so they must
 * unregister before they are destroyed. Render rebuilds frame_ before drawing, while Screenshot
 * draws the frame_ already there. With no window attached, Render does nothing and screenSize
 * falls back to the reference size.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Window.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// The remaining items keep their order, which decides ties between cameras; an item not in the
// list changes nothing.
template <class T>
void Remove(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

RenderSystem::RenderSystem(Runtime& runtime) : runtime_(runtime) {}

RenderSystem::~RenderSystem() = default;

// The old renderer goes first, while the old window's context can still be current, because it may
// only be used in the context it was made in. A null window just detaches.
void RenderSystem::AttachWindow(Window* window) {
  renderer_.reset();
  window_ = window;
  if (window_) {
    window_->MakeCurrent();
    // get() waits for a font that is still loading and rethrows an error from loading it. Without
    // a preload the renderer is given null.
    renderer_ = std::make_unique<GlRenderer>(font_.valid() ? font_.get() : nullptr);
  }
}

// Loads on another thread, so startup can go on meanwhile; while font_ is valid, a further call
// starts nothing.
void RenderSystem::PreloadFont() {
  if (!font_.valid())
    font_ = std::async(std::launch::async,
                       [] { return std::make_shared<const Font>(Font::LoadDefault()); });
}

bool RenderSystem::PumpEvents() {
  if (!window_) return true;
  // Canvases span the window as it is now, before this frame's pointer is hit-tested on them.
  if (UiSystem* ui = runtime_.findService<UiSystem>())
    ui->SetScreen(window_->interfaceMapping().WindowInReference());
  return window_->PumpEvents(runtime_.input());
}

void RenderSystem::Render() {
  if (!window_ || !renderer_) return;
  BuildFrame(frame_);
  renderer_->Draw(frame_, window_->drawableSize());
  window_->SwapBuffers();
}

void RenderSystem::Screenshot(const std::string& path) {
  if (!window_ || !renderer_) throw std::runtime_error("screenshot: there is no window to read");
  const glm::ivec2 size = window_->drawableSize();
  // Drawn again because the back buffer's contents are undefined after a swap. Before the first
  // Render this is an empty frame.
  renderer_->Draw(frame_, size);
  WritePng(renderer_->ReadPixels(size), path);
}

glm::vec2 RenderSystem::screenSize() const {
  if (window_) return glm::vec2(window_->size());
  return {InterfaceMapping::kReferenceWidth, InterfaceMapping::kReferenceHeight};
}

// The pointer leads into the renderer, so it must not be kept across AttachWindow.
const RenderStats* RenderSystem::stats() const {
  return renderer_ ? &renderer_->stats() : nullptr;
}

void RenderSystem::BuildFrame(RenderFrame& frame) {
  frame.Clear();
  // Clear empties only the lists. Without these resets, the sun and fog of a light that has since
  // been disabled would stay in the frame.
  frame.camera = {};
  frame.sun = {};
  CollectCamera(frame);
  CollectMeshes(frame);
  CollectParticles(frame);
  if (const UiSystem* ui = runtime_.findService<UiSystem>())
    widgets_.Collect(*ui, runtime_.clock().realTime, frame);
}

void RenderSystem::CollectCamera(RenderFrame& frame) const {
  if (const Light* light = activeLight()) {
    frame.sun = light->sun();
    frame.camera.fog = light->fog;
  }
  if (const Camera* camera = currentCamera()) {
    frame.camera.view = camera->viewMatrix();
    frame.camera.projection = camera->projectionMatrix();
    frame.camera.skyColour = camera->backgroundColor;
  } else {
    // No camera: the view a default camera at the origin would have.
    const glm::vec2 size = screenSize();
    frame.camera.view = glm::lookAtLH(glm::vec3(0.0f), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    // The NO variant maps depth to -1..1, the clip range OpenGL uses by default.
    frame.camera.projection =
        glm::perspectiveLH_NO(glm::radians(60.0f), size.x / size.y, 0.3f, 1000.0f);
  }
}

void RenderSystem::CollectMeshes(RenderFrame& frame) {
  shadowCasters_.clear();
  frame.meshes.reserve(meshes_.size());
  for (const MeshRenderer* mesh : meshes_) {
    // The index is taken before the push, so it is the slot this mesh is about to fill: 2 for the
    // third mesh.
    if (mesh->castShadows) shadowCasters_.push_back(frame.meshes.size());
    frame.meshes.push_back(
        {mesh->mesh, mesh->shading, mesh->transform().localToWorld(), mesh->color});
  }
  shadows_.Place(frame.meshes, shadowCasters_, frame.shadows);
}

void RenderSystem::CollectParticles(RenderFrame& frame) const {
  for (const ParticleSystem* system : runtime_.FindObjectsOfType<ParticleSystem>()) {
    // The search can return disabled systems, so they are skipped here.
    if (!system->enabled()) continue;
    for (const LiveParticle& p : system->particles())
      frame.particles.push_back({p.position, p.colour, p.size});
  }
}

// Only a greater depth replaces the best so far, so on a tie the camera registered first wins:
// depths 0, 1, 1 pick the second. Null when there are none.
Camera* RenderSystem::currentCamera() const {
  Camera* best = nullptr;
  for (Camera* camera : cameras_)
    if (!best || camera->depth > best->depth) best = camera;
  return best;
}

// Goes by tag and registration order, not depth, so it can differ from currentCamera.
Camera* RenderSystem::mainCamera() const {
  for (Camera* camera : cameras_)
    if (camera->gameObject().CompareTag("MainCamera")) return camera;
  return nullptr;
}

// meshIndex_ holds each mesh's slot in meshes_, so Unregister needs no search through the list.
// The two must change together.
void RenderSystem::Register(MeshRenderer& mesh) {
  if (meshIndex_.count(&mesh)) return;
  meshIndex_[&mesh] = meshes_.size();
  meshes_.push_back(&mesh);
}

void RenderSystem::Unregister(MeshRenderer& mesh) {
  auto it = meshIndex_.find(&mesh);
  if (it == meshIndex_.end()) return;
  const size_t index = it->second;
  meshIndex_.erase(it);
  // The last mesh fills the gap, so removing A from A, B, C leaves C, B and the order is not kept.
  // When the removed mesh is itself the last, this must be skipped, or the assignment would put
  // its erased index entry back.
  if (index + 1 != meshes_.size()) {
    meshes_[index] = meshes_.back();
    meshIndex_[meshes_[index]] = index;
  }
  meshes_.pop_back();
}

// Registering twice has no effect, so one Unregister is enough.
void RenderSystem::Register(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end())
    cameras_.push_back(&camera);
}

void RenderSystem::Unregister(Camera& camera) {
  Remove(cameras_, &camera);
}

void RenderSystem::Register(Light& light) {
  if (std::find(lights_.begin(), lights_.end(), &light) == lights_.end()) lights_.push_back(&light);
}

void RenderSystem::Unregister(Light& light) {
  Remove(lights_, &light);
}

}  // namespace engine
