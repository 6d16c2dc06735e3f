#pragma once
#include <glm/glm.hpp>

namespace engine {

// A rectangle in interface reference pixels (1280×720), origin top left, y down.
struct WidgetRect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  bool empty() const { return size.x <= 0.0f || size.y <= 0.0f; }
  bool Contains(glm::vec2 p) const {
    return !empty() && p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
  }
  bool operator==(const WidgetRect&) const = default;
};

inline constexpr glm::vec2 kReferenceScreen{1280.0f, 720.0f};

}  // namespace engine
