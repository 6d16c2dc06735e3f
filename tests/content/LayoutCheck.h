#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class Font;
class UiSystem;
}  // namespace engine

// What a player would find wrong with the interface on a window of the given size, one line per
// fault, each naming the widget's path: a text under the smallest readable height, a text that
// runs out of its box or breaks inside a word, a control under the smallest tappable size, a
// widget outside the window, two buttons or texts of one panel (or of the plain screen) on top
// of each other. It lays the canvases out over the window as a window of that size does, and goes
// through the same draw list and window mapping as the renderer.
struct LayoutRules {
  float smallestTextPixels = 14.0f;
  float smallestControlPixels = 44.0f;
};

std::vector<std::string> LayoutFaults(engine::UiSystem& ui, const engine::Font& font,
                                      glm::vec2 windowSize, const LayoutRules& rules = {});

// The window sizes the interface has to hold at: a laptop, a small phone, a full-HD screen and a
// tall phone held sideways.
inline const std::vector<glm::vec2> kCheckedWindows = {
    {1280.0f, 720.0f}, {800.0f, 480.0f}, {1920.0f, 1080.0f}, {2400.0f, 1080.0f}};
