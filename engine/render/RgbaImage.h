#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A picture in memory: rows top to bottom, 4 bytes per pixel (R, G, B, A).
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  std::string name;  // what the picture is called (a sprite name), for reports

  bool empty() const { return width <= 0 || height <= 0; }
  const uint8_t* at(int x, int y) const { return pixels.data() + (size_t(y) * width + x) * 4; }
};

}  // namespace engine
