#pragma once
#include <cstdint>
#include <string>

// The start of a PNG file that says it is `width` × `height` pixels, and nothing after its header:
// enough for a decoder to judge the picture's size without a pixel to decode.
inline std::string PngHeaderOnly(uint32_t width, uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n", 8);
  auto put32 = [&bytes](uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(v >> shift));
  };
  put32(13);
  bytes += "IHDR";
  put32(width);
  put32(height);
  bytes += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace
  put32(0);                                         // the checksum, which decoders skip
  return bytes;
}
