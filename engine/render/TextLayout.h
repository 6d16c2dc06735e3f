#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/RenderFrame.h"

namespace engine {

struct PlacedGlyph {
  glm::vec2 min, max;      // reference pixels
  glm::vec2 uvMin, uvMax;  // in the font atlas
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;
  int lineCount = 0;
  float widestLine = 0.0f;
  bool hasCaret = false;
  glm::vec2 caretTop{0.0f};  // the caret runs from here down one line height
  float caretHeight = 0.0f;
};

// Lays a text run out inside its rect: lines broken at '\n' and, when wrapping, at the last space
// that keeps a line inside the width (a word wider than the rect is broken between letters);
// horizontal and vertical alignment; the caret. Text may run past the rect's bottom.
// screenPixelsPerUnit picks the glyph bitmaps (the interface scale). Reuses out's storage.
void LayoutText(const Font& font, const UiText& text, float screenPixelsPerUnit,
                TextLayoutResult& out);

// Decodes UTF-8; a malformed byte becomes U+FFFD. byteOffsets gets where each character starts.
void DecodeUtf8(const std::string& text, std::vector<char32_t>& codepoints,
                std::vector<int>& byteOffsets);

}  // namespace engine
