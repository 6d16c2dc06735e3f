/*
 * Builds view and projection matrices from a camera's transform and lens fields, and uses them to
 * convert points between screen and world. Screen points pass through InterfaceMapping between
 * reference and window pixels, with y flipped because window y runs down and viewport y runs up.
 * The matrices are computed afresh on every call, so moving the object leaves nothing stale.
 * Enabling and disabling register and unregister the camera with the RenderSystem.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// Null when there is no runtime or it has no RenderSystem, so callers need a fallback.
RenderSystem* Renderer() {
  Runtime* runtime = Runtime::currentOrNull();
  return runtime ? runtime->findService<RenderSystem>() : nullptr;
}

glm::vec2 ScreenSize() {
  const RenderSystem* renderer = Renderer();
  return renderer
             ? renderer->screenSize()
             : glm::vec2(InterfaceMapping::kReferenceWidth, InterfaceMapping::kReferenceHeight);
}

}  // namespace

Camera* Camera::main() {
  RenderSystem* renderer = Renderer();
  return renderer ? renderer->mainCamera() : nullptr;
}

Camera* Camera::current() {
  RenderSystem* renderer = Renderer();
  return renderer ? renderer->currentCamera() : nullptr;
}

void Camera::OnEnable() {
  Runtime::current().service<RenderSystem>().Register(*this);
}

void Camera::OnDisable() {
  if (RenderSystem* renderer = Renderer()) renderer->Unregister(*this);
}

float Camera::aspect() const {
  const glm::vec2 size = ScreenSize();
  // A zero-height window would divide by zero, so 16:9 stands in.
  return size.y > 0.0f ? size.x / size.y : 16.0f / 9.0f;
}

// The engine's axes are left-handed (+X right, +Y up, +Z forward), so are the camera's.
glm::mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  const glm::vec3 eye = t.position();
  return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::projectionMatrix() const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
  const glm::vec2 size = ScreenSize();
  const glm::vec2 window = InterfaceMapping::ForWindow(size).ToWindow(screenPoint);
  return ViewportPointToRay({window.x / size.x, 1.0f - window.y / size.y});
}

Ray Camera::ViewportPointToRay(glm::vec2 viewportPoint) const {
  const glm::mat4 toWorld = glm::inverse(projectionMatrix() * viewMatrix());
  const glm::vec2 ndc = viewportPoint * 2.0f - 1.0f;
  // The projection maps depth to -1..1, so z = -1 unprojects onto the near plane and z = 1 onto
  // the far one.
  const glm::vec4 nearPoint = toWorld * glm::vec4(ndc, -1.0f, 1.0f);
  const glm::vec4 farPoint = toWorld * glm::vec4(ndc, 1.0f, 1.0f);
  const glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
  return {origin, glm::normalize(glm::vec3(farPoint) / farPoint.w - origin)};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const Transform& t = transform();
  const glm::vec4 clip = projectionMatrix() * viewMatrix() * glm::vec4(world, 1.0f);
  const float ahead = glm::dot(world - t.position(), t.forward());
  // Clip w nears zero level with the eye; the floor keeps the division finite.
  const glm::vec2 ndc = glm::vec2(clip) / (std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f);
  const glm::vec2 size = ScreenSize();
  // NDC (0, 0) in a 1280×720 window gives (640, 360).
  const glm::vec2 window{(ndc.x + 1.0f) * 0.5f * size.x, (1.0f - ndc.y) * 0.5f * size.y};
  return glm::vec3(InterfaceMapping::ForWindow(size).ToReference(window), ahead);
}

}  // namespace engine
