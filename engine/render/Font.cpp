/*
 * Bakes the glyphs once, in the constructor, and afterwards answers metric and glyph queries from
 * tables without calling the rasteriser again. A character maps to a slot, and the slot indexes
 * both the advances and, offset by the chosen baked size, the packed glyph boxes. Metrics come
 * from font units scaled by the requested size, so they do not depend on which bitmap is drawn.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>

// The font rasteriser is private to this file.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {
namespace {

// Must stay in ascending order, since glyph() walks up the list until a size is large enough. An
// added size puts another full run of glyphs into the atlas, which may then no longer fit.
constexpr std::array<float, 5> kBakedSizes = {14.0f, 22.0f, 34.0f, 52.0f, 80.0f};
constexpr int kAtlasWidth = 2048;
constexpr int kAtlasHeight = 1024;
constexpr char32_t kFallback = '?';

// Characters beyond Latin-1 that the game's texts use.
const std::vector<int> kExtraCodepoints = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D,
                                           0x2022, 0x2026, 0x20AC, 0x2122, 0x2190, 0x2191,
                                           0x2192, 0x2193, 0x2605, 0x2713, 0x2715, 0x25B6};

}  // namespace

struct Font::Baked {
  // stbtt_fontinfo keeps a pointer into these bytes rather than a copy, so they must live
  // unchanged as long as info is used.
  std::vector<uint8_t> file;
  stbtt_fontinfo info{};
  float unitsToPixelHeight = 0.0f;  // scale for size 1
  int ascent = 0, descent = 0, lineGap = 0;
  std::vector<int> codepoints;           // slot -> codepoint
  std::array<int, 256> latinSlot{};      // codepoint -> slot, -1 none
  int latinCount = 0;                    // the extras' slots follow Latin-1's
  std::vector<int> advanceUnits;         // per slot
  std::vector<stbtt_packedchar> packed;  // kBakedSizes.size() runs of slot count
  std::vector<uint8_t> atlas;

  int Slot(char32_t cp) const {
    if (cp < 256) return latinSlot[cp];
    auto it = std::lower_bound(kExtraCodepoints.begin(), kExtraCodepoints.end(), int(cp));
    if (it == kExtraCodepoints.end() || *it != int(cp)) return -1;
    return latinCount + int(it - kExtraCodepoints.begin());
  }
  int SlotOrFallback(char32_t cp) const {
    int slot = Slot(cp);
    // '?' is character 63 and the Latin-1 slots begin at character 32, so the fallback is slot 31.
    return slot >= 0 ? slot : latinSlot[kFallback];
  }
};

Font Font::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("font: cannot open " + path);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  return Font(std::move(bytes));
}

Font::Font(std::vector<uint8_t> fileBytes) : baked_(std::make_unique<Baked>()) {
  Baked& b = *baked_;
  b.file = std::move(fileBytes);
  if (b.file.empty() || !stbtt_InitFont(&b.info, b.file.data(), 0))
    throw std::runtime_error("font: not a TrueType font");
  stbtt_GetFontVMetrics(&b.info, &b.ascent, &b.descent, &b.lineGap);
  // descent is normally negative, so the difference is the full height: with ascent 1500 and
  // descent -500 the scale is 1/2000, and size 20 gives an ascent of 15. A positive size in
  // stb_truetype's packer means the same height, which keeps metrics and bitmaps in step.
  b.unitsToPixelHeight = 1.0f / float(b.ascent - b.descent);

  b.latinSlot.fill(-1);
  for (int cp = 32; cp < 256; ++cp) {
    if (cp >= 127 && cp < 160) continue;
    b.latinSlot[cp] = int(b.codepoints.size());
    b.codepoints.push_back(cp);
  }
  b.latinCount = int(b.codepoints.size());
  b.codepoints.insert(b.codepoints.end(), kExtraCodepoints.begin(), kExtraCodepoints.end());
  for (int cp : b.codepoints) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&b.info, cp, &advance, &bearing);
    b.advanceUnits.push_back(advance);
  }

  const size_t slots = b.codepoints.size();
  b.atlas.assign(size_t(kAtlasWidth) * kAtlasHeight, 0);
  b.packed.resize(slots * kBakedSizes.size());
  std::vector<stbtt_pack_range> ranges;
  for (size_t s = 0; s < kBakedSizes.size(); ++s) {
    stbtt_pack_range r{};
    r.font_size = kBakedSizes[s];
    r.array_of_unicode_codepoints = b.codepoints.data();
    r.num_chars = int(slots);
    // Run s starts at s * slots, the layout glyph() indexes. packed is sized beforehand because
    // these pointers would dangle if it grew.
    r.chardata_for_range = b.packed.data() + s * slots;
    ranges.push_back(r);
  }
  stbtt_pack_context pack;
  // One pixel of padding keeps linear filtering from picking up a neighbouring glyph; a stride of
  // 0 means tightly packed rows.
  if (!stbtt_PackBegin(&pack, b.atlas.data(), kAtlasWidth, kAtlasHeight, 0, 1, nullptr))
    throw std::runtime_error("font: cannot start the atlas");
  const int packedAll =
      stbtt_PackFontRanges(&pack, b.file.data(), 0, ranges.data(), int(ranges.size()));
  stbtt_PackEnd(&pack);
  if (!packedAll) throw std::runtime_error("font: the glyphs do not fit the atlas");
}

Font::~Font() = default;
// A moved-from Font holds no Baked, so it may only be destroyed or assigned to.
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;

float Font::ascent(float size) const {
  return float(baked_->ascent) * baked_->unitsToPixelHeight * size;
}

float Font::lineHeight(float size) const {
  const Baked& b = *baked_;
  return float(b.ascent - b.descent + b.lineGap) * b.unitsToPixelHeight * size;
}

float Font::advance(char32_t codepoint, float size) const {
  const Baked& b = *baked_;
  return float(b.advanceUnits[b.SlotOrFallback(codepoint)]) * b.unitsToPixelHeight * size;
}

bool Font::glyph(char32_t codepoint, float size, float screenPixelsPerUnit, GlyphQuad& out) const {
  const Baked& b = *baked_;
  const int slot = b.SlotOrFallback(codepoint);
  const float onScreen = size * screenPixelsPerUnit;
  // Takes the smallest baked size not below the on-screen size, or the largest if none is. Size 20
  // at 1.5 pixels per unit is 30 on screen, so the 34 bitmap is taken and its box scaled by 20/34.
  size_t bake = 0;
  while (bake + 1 < kBakedSizes.size() && kBakedSizes[bake] < onScreen) ++bake;
  const stbtt_packedchar& pc = b.packed[bake * b.codepoints.size() + slot];
  if (pc.x1 <= pc.x0 || pc.y1 <= pc.y0) return false;
  const float k = size / kBakedSizes[bake];
  out.min = glm::vec2(pc.xoff, pc.yoff) * k;
  out.max = glm::vec2(pc.xoff2, pc.yoff2) * k;
  const glm::vec2 texel(1.0f / kAtlasWidth, 1.0f / kAtlasHeight);
  out.uvMin = glm::vec2(pc.x0, pc.y0) * texel;
  out.uvMax = glm::vec2(pc.x1, pc.y1) * texel;
  return true;
}

int Font::atlasWidth() const {
  return kAtlasWidth;
}
int Font::atlasHeight() const {
  return kAtlasHeight;
}
const std::vector<uint8_t>& Font::atlas() const {
  return baked_->atlas;
}

}  // namespace engine
