#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: rows top to bottom, four bytes (R, G, B, A) per pixel.
struct ImageData {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// Decodes a PNG, JPEG, BMP, GIF (first frame) or TGA held in memory. Pictures wider or taller
// than `maxSide` pixels are refused from their header, before any pixel is decoded. On failure
// returns nothing and, when `error` is given, says why.
std::optional<ImageData> DecodeImage(const std::string& bytes, int maxSide,
                                     std::string* error = nullptr);

}  // namespace engine
