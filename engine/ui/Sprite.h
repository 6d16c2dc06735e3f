#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A picture that images show, shared between them: RGBA pixels, rows top to bottom, a name for
// reports, a pivot (0.5, 0.5: the middle) and pixels per world unit. Immutable once made.
class Sprite {
 public:
  // Throws std::invalid_argument when the pixels do not match width × height × 4.
  static std::shared_ptr<const Sprite> FromImage(std::string name, int width, int height,
                                                 std::vector<uint8_t> rgba,
                                                 glm::vec2 pivot = glm::vec2(0.5f),
                                                 float pixelsPerUnit = 100.0f);
  // Drawn by code: colourAt(x, y) gives each pixel, components 0..1.
  static std::shared_ptr<const Sprite> Generate(
      std::string name, int width, int height,
      const std::function<glm::vec4(int x, int y)>& colourAt);
  static std::shared_ptr<const Sprite> Solid(std::string name, int width, int height,
                                             glm::vec4 colour);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  glm::ivec2 size() const { return {width_, height_}; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  glm::vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Distinct for every sprite made in this run: what a renderer keys its textures on.
  uint64_t id() const { return id_; }

 private:
  Sprite() = default;
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  glm::vec2 pivot_{0.5f};
  float pixelsPerUnit_ = 100.0f;
  uint64_t id_ = 0;
};

}  // namespace engine
