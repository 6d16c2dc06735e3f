/*
 * Turns a UTF-8 string into placed glyph quads and a caret position. LayoutText decodes the text
 * to code points, looks up an advance for each, has BreakLines cut them into lines, then walks the
 * lines with a pen that emits quads and watches for the caret's byte. The intermediate arrays live
 * in one Scratch per thread, so their contents last until the next layout on that thread.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

// Indices into the decoded characters, with end exclusive. The characters from end up to resume
// are dropped: they are not drawn, but the caret can still stand on them.
struct Line {
  size_t begin = 0, end = 0;  // characters drawn on the line
  size_t resume = 0;          // first character of the next line (past a break space or '\n')
  float width = 0.0f;
};

// Scratch of one layout; kept per thread so that laying out every frame does not allocate.
struct Scratch {
  // codepoints, byteOffsets and advances run in parallel, one entry per character.
  std::vector<char32_t> codepoints;
  std::vector<int> byteOffsets;
  std::vector<float> advances;
  std::vector<Line> lines;
};

Scratch& ThreadScratch() {
  thread_local Scratch scratch;
  return scratch;
}

// Greedy: fills a line until the next character would overflow, then goes back to the last space.
// With advances of 10 and a width of 35, "ab cd" overflows at 'c' (30 + 10), so the first line is
// "ab" with width 20 and the next starts at 'c'. Empty text still gives one empty line.
void BreakLines(const std::vector<char32_t>& cps, const std::vector<float>& advances,
                float maxWidth, bool wrap, std::vector<Line>& lines) {
  lines.clear();
  size_t start = 0;
  while (true) {
    Line line{start, start, start, 0.0f};
    size_t lastSpace = SIZE_MAX;
    float widthAtSpace = 0.0f;
    size_t i = start;
    for (; i < cps.size(); ++i) {
      if (cps[i] == '\n') break;
      if (cps[i] == ' ') {
        lastSpace = i;
        widthAtSpace = line.width;
      }
      // i > start lets a line take at least one character even when that one is wider than the
      // box; without it the loop would not advance. A space may hang over the edge, so it does not
      // start a break itself.
      const bool overflows = wrap && i > start && line.width + advances[i] > maxWidth;
      if (overflows && cps[i] != ' ') break;
      line.width += advances[i];
    }
    if (i < cps.size() && cps[i] != '\n' && lastSpace != SIZE_MAX && lastSpace > start) {
      line.end = lastSpace;  // break at the space, which is dropped
      line.width = widthAtSpace;
      line.resume = lastSpace + 1;
    } else {
      // Reached at a '\n', at the end of the text, or inside a word with no usable space before
      // it. Just the '\n' is skipped; a break between letters drops nothing.
      line.end = i;
      line.resume = i < cps.size() && cps[i] == '\n' ? i + 1 : i;
    }
    // Spaces at the end of a line take no room for alignment.
    while (line.end > line.begin && cps[line.end - 1] == ' ') line.width -= advances[--line.end];
    lines.push_back(line);
    // A final '\n' opens one more empty line: "a\n" has two, and a caret at its end stands on the
    // second.
    if (line.resume >= cps.size()) {
      if (line.resume == cps.size() && i < cps.size() && cps[i] == '\n')
        lines.push_back({cps.size(), cps.size(), cps.size(), 0.0f});  // text ends with '\n'
      break;
    }
    start = line.resume;
  }
}

}  // namespace

void DecodeUtf8(const std::string& text, std::vector<char32_t>& codepoints,
                std::vector<int>& byteOffsets) {
  codepoints.clear();
  byteOffsets.clear();
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    byteOffsets.push_back(int(i));
    const unsigned char c = s[i];
    // The lead byte's high bits tell how many continuation bytes follow, each adding six bits. C3
    // A9 has one: 0x03 shifted by six, joined with 0x29, gives U+00E9.
    int extra = c < 0x80           ? 0
                : (c >> 5) == 0x6  ? 1
                : (c >> 4) == 0xE  ? 2
                : (c >> 3) == 0x1E ? 3
                                   : -1;
    char32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
    // The length is checked before the continuation bytes are read, so a sequence cut off by the
    // end of the text is malformed too.
    bool valid = extra >= 0 && i + extra < n;
    for (int k = 1; valid && k <= extra; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // Steps over one byte, not the whole sequence, so decoding picks up again at the next good
    // lead byte.
    if (!valid) {
      codepoints.push_back(0xFFFD);
      ++i;
      continue;
    }
    codepoints.push_back(cp);
    i += size_t(extra) + 1;
  }
}

void LayoutText(const Font& font, const UiText& text, float screenPixelsPerUnit,
                TextLayoutResult& out) {
  out.glyphs.clear();
  out.hasCaret = false;
  Scratch& s = ThreadScratch();
  DecodeUtf8(text.text, s.codepoints, s.byteOffsets);
  s.advances.resize(s.codepoints.size());
  for (size_t i = 0; i < s.codepoints.size(); ++i)
    s.advances[i] = s.codepoints[i] == '\n' ? 0.0f : font.advance(s.codepoints[i], text.size);

  const glm::vec2 box = text.rect.size();
  BreakLines(s.codepoints, s.advances, box.x, text.wrap, s.lines);
  const float lineHeight = font.lineHeight(text.size);
  const float total = lineHeight * float(s.lines.size());
  float top = text.rect.min.y;
  // Three lines of 20 in a box 100 high start 20 down when centred. Text taller than the box makes
  // the offset negative and spills over the top.
  if (text.verticalAlign == TextVerticalAlign::Middle) top += (box.y - total) * 0.5f;
  if (text.verticalAlign == TextVerticalAlign::Bottom) top += box.y - total;

  out.lineCount = int(s.lines.size());
  out.widestLine = 0.0f;
  out.caretHeight = lineHeight;
  const int caretByte = text.caretByte;
  for (size_t li = 0; li < s.lines.size(); ++li) {
    const Line& line = s.lines[li];
    out.widestLine = std::max(out.widestLine, line.width);
    float x = text.rect.min.x;
    if (text.align == TextAlign::Centre) x += (box.x - line.width) * 0.5f;
    if (text.align == TextAlign::Right) x += box.x - line.width;
    const float lineTop = top + lineHeight * float(li);
    const float baseline = lineTop + font.ascent(text.size);
    for (size_t i = line.begin; i < line.end; ++i) {
      // Checked before the pen moves, so the caret stands at the left edge of its character.
      if (caretByte == s.byteOffsets[i]) {
        out.hasCaret = true;
        out.caretTop = {x, lineTop};
      }
      // A character without a quad still advances the pen below. Quads come relative to the pen on
      // the baseline.
      GlyphQuad q;
      if (font.glyph(s.codepoints[i], text.size, screenPixelsPerUnit, q))
        out.glyphs.push_back(
            {q.min + glm::vec2(x, baseline), q.max + glm::vec2(x, baseline), q.uvMin, q.uvMax});
      x += s.advances[i];
    }
    // A caret on a dropped break space, the '\n' or the end of the text stands after the line.
    const int lineEndByte =
        line.resume < s.byteOffsets.size() ? s.byteOffsets[line.resume] : int(text.text.size());
    const int droppedFrom =
        line.end < s.byteOffsets.size() ? s.byteOffsets[line.end] : int(text.text.size());
    const bool lastLine = li + 1 == s.lines.size();
    // In "ab cd" broken at the space, byte 2 lies in the dropped range 2 to 3, so the caret stands
    // after "ab", while byte 3 belongs to the next line. Just the last line also accepts the end
    // of the text. A negative caretByte matches nowhere.
    if (!out.hasCaret && caretByte >= droppedFrom &&
        (caretByte < lineEndByte || (lastLine && caretByte <= int(text.text.size())))) {
      out.hasCaret = true;
      out.caretTop = {x, lineTop};
    }
  }
}

}  // namespace engine
