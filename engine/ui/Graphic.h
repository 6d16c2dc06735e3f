#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// Something a canvas draws: a text or an image. Only graphics that are raycast targets catch the
// pointer; the hit then goes to the nearest button, slider or input field on the graphic's object
// or above it.
class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};  // RGBA, 0..1
  bool raycastTarget = true;
};

}  // namespace engine
