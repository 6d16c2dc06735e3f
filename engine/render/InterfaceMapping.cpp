/*
 * Fits the reference screen into a window, treating sizes below one pixel as one so that
 * ToReference never divides by zero.
 */
#include "engine/render/InterfaceMapping.h"

#include <algorithm>

namespace engine {

InterfaceMapping InterfaceMapping::ForWindow(glm::vec2 windowSize) {
  InterfaceMapping m;
  m.windowSize = glm::max(windowSize, glm::vec2(1.0f));
  m.scale = std::min(m.windowSize.x / kReferenceWidth, m.windowSize.y / kReferenceHeight);
  // Half the leftover goes on each side: 1600×720 gives scale 1 and offset (160, 0).
  m.offset = (m.windowSize - glm::vec2(kReferenceWidth, kReferenceHeight) * m.scale) * 0.5f;
  return m;
}

}  // namespace engine
