/*
 * Turns an encoded picture in memory into packed RGBA bytes through stb_image, running the cheap
 * checks first: input length, then the dimensions in the header, then the full decode. Every
 * refusal leaves by one helper, which fills the optional error text and returns an empty result.
 */
#include "engine/services/Image.h"

#include <climits>
#include <cstring>
#include <memory>

// The one definition of the decoder in the program.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace engine {
namespace {

std::optional<ImageData> Fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return std::nullopt;
}

struct PixelsDeleter {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

std::optional<ImageData> DecodeImage(const std::string& bytes, int maxSide, std::string* error) {
  if (bytes.empty()) return Fail(error, "no image data");
  // stb_image takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return Fail(error, "image data too large");
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());

  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels))
    return Fail(error, std::string("not a picture: ") + stbi_failure_reason());
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  if (width > maxSide || height > maxSide)
    return Fail(error, "picture of " + size + " exceeds the limit of " + std::to_string(maxSide));

  std::unique_ptr<stbi_uc, PixelsDeleter> pixels(
      stbi_load_from_memory(data, length, &width, &height, &channels, 4));
  if (!pixels)
    return Fail(error, "cannot decode the " + size + " picture: " + stbi_failure_reason());

  ImageData image;
  image.width = width;
  image.height = height;
  // The 4 passed to the loader forces four channels, while `channels` reports what the file had,
  // so the size must use 4: 3x2 pixels give 24 bytes.
  const size_t byteCount = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  image.rgba.assign(pixels.get(), pixels.get() + byteCount);
  return image;
}

}  // namespace engine
