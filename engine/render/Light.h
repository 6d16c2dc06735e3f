#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// The scene's light: a sun shining along its object's forward (+Z), the ambient light and the
// fog. The first one enabled lights the frame; without one the defaults of RenderFrame apply.
class Light : public Component {
  ENGINE_COMPONENT(Light)
 public:
  glm::vec3 color{1.0f, 0.96f, 0.88f};
  float intensity = 0.62f;
  glm::vec3 ambientColor{0.45f, 0.47f, 0.52f};
  FogSettings fog;

  SunLight sun() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
