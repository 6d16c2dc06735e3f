#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Ray.h"

namespace engine {

// A view of the world from its object: it looks along the object's forward (+Z) with its up
// (+Y), in a perspective of fieldOfView degrees from top to bottom. Of the cameras that are
// active and enabled, the one with the highest depth renders (the one enabled first among
// equals). The screen is the window, or 1280×720 headless.
class Camera : public Component {
  ENGINE_COMPONENT(Camera)
 public:
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  glm::vec3 backgroundColor{0.55f, 0.75f, 0.95f};  // the sky

  // The first active and enabled camera on an object tagged "MainCamera", or nullptr.
  static Camera* main();
  // The camera that renders now, or nullptr.
  static Camera* current();

  float aspect() const;  // of the screen
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;

  // screenPoint in interface reference pixels (what InputState gives), through the same
  // mapping as the interface. The ray starts on the near plane.
  Ray ScreenPointToRay(glm::vec2 screenPoint) const;
  // viewportPoint: 0..1 across the view, (0, 0) bottom left, (0.5, 0.5) the centre.
  Ray ViewportPointToRay(glm::vec2 viewportPoint) const;
  // Where a world point shows: reference pixels, and z the distance in front of the camera
  // (negative behind it).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
