#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"

namespace engine {

// A window with its renderer, opened on first use and kept to the end of the process: opening a
// GL context is the slow part, and the driver's own allocations stay reachable instead of
// showing up as leaks when a context is torn down. No antialiasing, for exact pixel colours.
struct GlTarget {
  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderer> renderer;
  std::string noDisplay;  // why there is no window
};

GlTarget& TargetOfSize(glm::ivec2 size);

// Decodes a PNG file into RGBA; throws std::runtime_error when it cannot.
RgbaImage ReadPng(const std::string& path);

}  // namespace engine
