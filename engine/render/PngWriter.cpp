#include "engine/render/PngWriter.h"

#include <stdexcept>

// The one definition of the PNG encoder in the engine.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

void WritePng(const RgbaImage& image, const std::string& path) {
  if (image.empty() || image.pixels.size() < size_t(image.width) * image.height * 4)
    throw std::runtime_error("png: no picture to write to " + path);
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(),
                      image.width * 4))
    throw std::runtime_error("png: cannot write " + path);
}

}  // namespace engine
