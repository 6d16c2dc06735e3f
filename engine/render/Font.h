#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Where one glyph goes relative to the pen on the baseline, and where it sits in the atlas.
struct GlyphQuad {
  glm::vec2 min{0.0f}, max{0.0f};      // pixels of the requested size, y down
  glm::vec2 uvMin{0.0f}, uvMax{0.0f};  // in the atlas, 0..1
};

// A TrueType font baked into one coverage atlas (8 bits per pixel) at a few pixel sizes, so any
// size on screen is drawn from a bitmap at most a little larger than it. Metrics are exact at
// every size. Latin-1 and common punctuation are baked; other characters draw as '?'.
class Font {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // Throws std::runtime_error when the file is missing or not a font.
  static Font LoadFile(const std::string& path);
  static Font LoadDefault() { return LoadFile(kDefaultPath); }
  explicit Font(std::vector<uint8_t> fileBytes);
  ~Font();
  Font(Font&&) noexcept;
  Font& operator=(Font&&) noexcept;

  float ascent(float size) const;      // baseline below the top of a line
  float lineHeight(float size) const;  // distance between baselines
  float advance(char32_t codepoint, float size) const;
  // screenPixelsPerUnit: how many window pixels one unit of `size` covers (picks the bitmap).
  // False for characters without ink (space).
  bool glyph(char32_t codepoint, float size, float screenPixelsPerUnit, GlyphQuad& out) const;

  int atlasWidth() const;
  int atlasHeight() const;
  const std::vector<uint8_t>& atlas() const;

 private:
  struct Baked;
  std::unique_ptr<Baked> baked_;
};

}  // namespace engine
