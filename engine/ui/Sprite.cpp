/*
 * Builds shared sprites from RGBA bytes. Solid goes through Generate and Generate through
 * FromImage, so the checks and the id given there apply to all three.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {
// Starts at 1, so no finished sprite has the default id 0. Being atomic, it gives distinct ids to
// sprites made on several threads at once.
std::atomic<uint64_t> g_nextSpriteId{1};

uint8_t ToByte(float component) {
  // Clamped first so that 1.2 becomes 255 instead of overflowing the byte; 0.5 gives 127.5, which
  // rounds to 128.
  return static_cast<uint8_t>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

std::shared_ptr<const Sprite> Sprite::FromImage(std::string name, int width, int height,
                                                std::vector<uint8_t> rgba, glm::vec2 pivot,
                                                float pixelsPerUnit) {
  // Tested before the product below, where a negative size would turn into a huge unsigned one.
  if (width <= 0 || height <= 0)
    throw std::invalid_argument("sprite \"" + name + "\" needs a positive size, not " +
                                std::to_string(width) + "x" + std::to_string(height));
  // Widened before multiplying, so a large picture does not overflow int. A 2x3 sprite needs 24
  // bytes.
  const size_t expected = size_t(width) * size_t(height) * 4;
  if (rgba.size() != expected)
    throw std::invalid_argument("sprite \"" + name + "\" of " + std::to_string(width) + "x" +
                                std::to_string(height) + " needs " + std::to_string(expected) +
                                " bytes of RGBA, got " + std::to_string(rgba.size()));
  // Written as a negated comparison so that NaN is refused as well.
  if (!(pixelsPerUnit > 0.0f))
    throw std::invalid_argument("sprite \"" + name + "\" needs positive pixels per unit");
  // The constructor is private, which std::make_shared could not call.
  auto sprite = std::shared_ptr<Sprite>(new Sprite());
  sprite->name_ = std::move(name);
  sprite->width_ = width;
  sprite->height_ = height;
  sprite->pixels_ = std::move(rgba);
  sprite->pivot_ = pivot;
  sprite->pixelsPerUnit_ = pixelsPerUnit;
  sprite->id_ = g_nextSpriteId.fetch_add(1);
  return sprite;
}

std::shared_ptr<const Sprite> Sprite::Generate(
    std::string name, int width, int height,
    const std::function<glm::vec4(int x, int y)>& colourAt) {
  std::vector<uint8_t> rgba;
  // A size that is not positive reserves nothing and skips the loops; FromImage then throws for
  // it.
  if (width > 0 && height > 0) rgba.reserve(size_t(width) * size_t(height) * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const glm::vec4 c = colourAt(x, y);
      for (int i = 0; i < 4; ++i) rgba.push_back(ToByte(c[i]));
    }
  return FromImage(std::move(name), width, height, std::move(rgba));
}

std::shared_ptr<const Sprite> Sprite::Solid(std::string name, int width, int height,
                                            glm::vec4 colour) {
  return Generate(std::move(name), width, height, [colour](int, int) { return colour; });
}

}  // namespace engine
