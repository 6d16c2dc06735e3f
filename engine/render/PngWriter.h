#pragma once
#include <string>

#include "engine/render/RgbaImage.h"

namespace engine {

// Writes the picture as an 8-bit RGBA PNG. Throws std::runtime_error naming the path on failure.
void WritePng(const RgbaImage& image, const std::string& path);

}  // namespace engine
