#pragma once
#include <glm/glm.hpp>

#include "engine/ui/WidgetRect.h"

namespace engine {

// How the 1280×720 reference interface sits in a window: scaled uniformly by the smaller of the two
// factors (width/1280, height/720) and centred, so nothing is stretched or cut off. A window of
// another shape has room beside the reference screen on two sides; the canvases span that too
// (WindowInReference), so edge-anchored widgets reach the window's edges. Drawing and pointer
// hit-testing both use this one mapping.
struct InterfaceMapping {
  static constexpr float kReferenceWidth = 1280.0f;
  static constexpr float kReferenceHeight = 720.0f;

  float scale = 1.0f;      // window pixels per reference pixel
  glm::vec2 offset{0.0f};  // window pixel position of the reference origin
  glm::vec2 windowSize{kReferenceWidth, kReferenceHeight};

  static InterfaceMapping ForWindow(glm::vec2 windowSize);

  glm::vec2 ToReference(glm::vec2 windowPoint) const { return (windowPoint - offset) / scale; }
  glm::vec2 ToWindow(glm::vec2 referencePoint) const { return referencePoint * scale + offset; }
  // The whole window in reference pixels: the reference screen and the bars beside it.
  WidgetRect WindowInReference() const {
    const glm::vec2 min = ToReference({0.0f, 0.0f});
    return {min, ToReference(windowSize) - min};
  }
};

}  // namespace engine
