/*
 * Lays out short strings with the default font and checks the glyph boxes, line counts and caret
 * that come back. Tests build a UiText with Run, adjust single fields, and pass it to Layout.
 * Expected positions are computed from the font's own metrics or from a second layout, so they do
 * not depend on the exact shapes of the letters. A separate table checks how UTF-8 bytes become
 * code points and byte offsets.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/TextLayout.h"

namespace engine {
namespace {

// Shares one font among the tests of a suite. TextWrapTest inherits the set-up and tear-down, and
// googletest runs them for each suite, so the font is loaded anew there.
class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { font = new Font(Font::LoadDefault()); }
  static void TearDownTestSuite() {
    delete font;
    font = nullptr;
  }

  // Fixes the size at 24, which the tests repeat when they ask the font for metrics. Wrapping,
  // vertical alignment and caret keep their defaults until a test sets them.
  static UiText Run(std::string text, UiRect rect, TextAlign align = TextAlign::Left) {
    UiText t;
    t.text = std::move(text);
    t.rect = rect;
    t.size = 24.0f;
    t.align = align;
    return t;
  }
  TextLayoutResult Layout(const UiText& t) {
    TextLayoutResult r;
    LayoutText(*font, t, 1.0f, r);
    return r;
  }
  // Top left corner of the box around all glyphs; without glyphs the huge starting value comes
  // back.
  static glm::vec2 InkMin(const TextLayoutResult& r) {
    glm::vec2 m(1e9f);
    for (auto& g : r.glyphs) m = glm::min(m, g.min);
    return m;
  }
  static glm::vec2 InkMax(const TextLayoutResult& r) {
    glm::vec2 m(-1e9f);
    for (auto& g : r.glyphs) m = glm::max(m, g.max);
    return m;
  }

  static Font* font;
};
Font* TextLayoutTest::font = nullptr;

TEST_F(TextLayoutTest, MetricsScaleWithTheSize) {
  EXPECT_NEAR(font->lineHeight(48.0f), 2.0f * font->lineHeight(24.0f), 1e-3f);
  EXPECT_NEAR(font->advance('M', 48.0f), 2.0f * font->advance('M', 24.0f), 1e-3f);
  EXPECT_GT(font->advance('M', 24.0f), font->advance('i', 24.0f));
  EXPECT_GT(font->lineHeight(24.0f), font->ascent(24.0f));
}

TEST_F(TextLayoutTest, OneGlyphPerVisibleCharacterInsideTheRect) {
  const UiRect rect{{100, 50}, {600, 100}};
  const TextLayoutResult r = Layout(Run("Hi there!", rect));
  EXPECT_EQ(r.glyphs.size(), 8u);  // the space has no ink
  EXPECT_EQ(r.lineCount, 1);
  EXPECT_GE(InkMin(r).x, rect.min.x);
  EXPECT_GE(InkMin(r).y, rect.min.y);
  EXPECT_LE(InkMax(r).y, rect.min.y + font->lineHeight(24.0f));
  // Each glyph needs a box with some width on screen and in the texture.
  for (auto& g : r.glyphs) {
    EXPECT_LT(g.min.x, g.max.x);
    EXPECT_LT(g.uvMin.x, g.uvMax.x);
  }
}

struct WrapCase {
  std::string text;
  float width;
  bool wrap;
  int lines;
};

class TextWrapTest : public TextLayoutTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TextWrapTest, BreaksLinesToStayInsideTheWidth) {
  const WrapCase& c = GetParam();
  UiText t = Run(c.text, {{0, 0}, {c.width, 400}});
  t.wrap = c.wrap;
  const TextLayoutResult r = Layout(t);
  EXPECT_EQ(r.lineCount, c.lines);
  // Without wrapping a line may run past the width, so only the line count is checked.
  if (c.wrap) {
    EXPECT_LE(r.widestLine, c.width + 1e-3f);
  }
}

// A trailing break opens an empty second line, and empty text still counts as one line. The last
// case has no space to break at, so the word itself is split.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTest,
    ::testing::Values(WrapCase{"Sweep the dirt", 1000, true, 1},
                      WrapCase{"Sweep the dirt", 90, true, 2},
                      WrapCase{"Sweep the dirt", 90, false, 1}, WrapCase{"one\ntwo", 1000, true, 2},
                      WrapCase{"ends with a break\n", 1000, true, 2}, WrapCase{"", 100, true, 1},
                      WrapCase{"Unbreakablewordthatisverylong", 100, true, 4}));

TEST_F(TextLayoutTest, WrappedLinesFollowEachOtherByTheLineHeight) {
  const TextLayoutResult r = Layout(Run("aaa aaa", {{0, 0}, {60, 400}}));
  ASSERT_EQ(r.lineCount, 2);
  float top1 = 1e9f, top2 = 1e9f;
  // The space yields no glyph, so 0..2 are the first line and 3..5 the second. Equal letters have
  // equal ink tops, which leaves just the line distance.
  for (size_t i = 0; i < 3; ++i) top1 = std::min(top1, r.glyphs[i].min.y);
  for (size_t i = 3; i < 6; ++i) top2 = std::min(top2, r.glyphs[i].min.y);
  EXPECT_NEAR(top2 - top1, font->lineHeight(24.0f), 1e-3f);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheLineLeftCentreOrRight) {
  const UiRect rect{{100, 0}, {700, 100}};
  const TextLayoutResult left = Layout(Run("Level 3", rect, TextAlign::Left));
  const TextLayoutResult centre = Layout(Run("Level 3", rect, TextAlign::Centre));
  const TextLayoutResult right = Layout(Run("Level 3", rect, TextAlign::Right));
  // The rectangle is 600 wide, so the spare room is 600 - width: centring shifts the line by half
  // of it, right alignment by all of it. A width of 80 would give shifts of 260 and 520.
  const float width = left.widestLine;
  // Ink need not begin exactly at the line's edge, hence the wider tolerance than between two
  // layouts of the same text.
  EXPECT_NEAR(InkMin(left).x, 100.0f, 3.0f);
  EXPECT_NEAR(InkMin(centre).x, InkMin(left).x + (600 - width) / 2, 1e-3f);
  EXPECT_NEAR(InkMin(right).x, InkMin(left).x + (600 - width), 1e-3f);
  EXPECT_NEAR(InkMax(right).x, 700.0f, 3.0f);
}

TEST_F(TextLayoutTest, VerticalAlignmentPlacesTheBlockTopMiddleOrBottom) {
  UiText t = Run("Coins", {{0, 100}, {400, 300}});
  const float lh = font->lineHeight(24.0f);
  // Measured once with top alignment and reused, because the ink keeps its place within the line
  // when the block moves.
  const float inkTop = InkMin(Layout(t)).y - 100.0f;  // ink below the top of its line
  t.verticalAlign = TextVerticalAlign::Middle;
  EXPECT_NEAR(InkMin(Layout(t)).y, 100.0f + (200 - lh) / 2 + inkTop, 1e-3f);
  t.verticalAlign = TextVerticalAlign::Bottom;
  EXPECT_NEAR(InkMin(Layout(t)).y, 300.0f - lh + inkTop, 1e-3f);
}

TEST_F(TextLayoutTest, TheCaretStandsBeforeItsByte) {
  UiText t = Run("ab\ncd", {{10, 20}, {500, 200}});
  const float lh = font->lineHeight(24.0f);
  // Byte 2 is the break itself, with the caret still at the end of the first line; byte 3 starts
  // the second. Byte 5 equals the text's length and puts the caret after the last letter.
  struct {
    int byte;
    glm::vec2 top;
  } cases[] = {
      {0, {10, 20}},
      {1, {10 + font->advance('a', 24), 20}},
      {2, {10 + font->advance('a', 24) + font->advance('b', 24), 20}},
      {3, {10, 20 + lh}},
      {5, {10 + font->advance('c', 24) + font->advance('d', 24), 20 + lh}},
  };
  for (auto& c : cases) {
    t.caretByte = c.byte;
    const TextLayoutResult r = Layout(t);
    ASSERT_TRUE(r.hasCaret) << "byte " << c.byte;
    EXPECT_NEAR(r.caretTop.x, c.top.x, 1e-3f) << "byte " << c.byte;
    EXPECT_NEAR(r.caretTop.y, c.top.y, 1e-3f) << "byte " << c.byte;
    EXPECT_NEAR(r.caretHeight, lh, 1e-3f);
  }
  // A negative byte asks for no caret.
  t.caretByte = -1;
  EXPECT_FALSE(Layout(t).hasCaret);
}

TEST_F(TextLayoutTest, TheCaretOfAnEmptyCentredFieldSitsInTheMiddle) {
  UiText t = Run("", {{100, 0}, {300, 50}}, TextAlign::Centre);
  t.caretByte = 0;
  const TextLayoutResult r = Layout(t);
  ASSERT_TRUE(r.hasCaret);
  // Empty text has no width, so the caret stands halfway between 100 and 300.
  EXPECT_NEAR(r.caretTop.x, 200.0f, 1e-3f);
}

TEST_F(TextLayoutTest, CharactersWithoutABitmapDrawAsAQuestionMark) {
  const TextLayoutResult unknown = Layout(Run("\xE4\xB8\xAD", {{0, 0}, {100, 100}}));  // 中
  const TextLayoutResult question = Layout(Run("?", {{0, 0}, {100, 100}}));
  ASSERT_EQ(unknown.glyphs.size(), 1u);
  ASSERT_EQ(question.glyphs.size(), 1u);
  // Equal texture coordinates mean the same picture is drawn; the three bytes form one character
  // and so give one glyph.
  EXPECT_EQ(unknown.glyphs[0].uvMin, question.glyphs[0].uvMin);
}

// Offsets give the byte where each code point starts: é takes two bytes, so the t after it is at 2
// and the next é at 3. A malformed byte becomes U+FFFD and decoding goes on with the byte after
// it.
TEST(Utf8Test, DecodesAndMarksMalformedBytes) {
  struct {
    std::string text;
    std::vector<char32_t> cps;
    std::vector<int> offsets;
  } cases[] = {
      {"ab", {'a', 'b'}, {0, 1}},
      {"\xC3\xA9t\xC3\xA9", {0xE9, 't', 0xE9}, {0, 2, 3}},
      {"\xE2\x82\xAC", {0x20AC}, {0}},
      {"\xF0\x9F\x90\x84", {0x1F404}, {0}},
      {"a\xFFz", {'a', 0xFFFD, 'z'}, {0, 1, 2}},
      {"\xC3", {0xFFFD}, {0}},  // cut short
  };
  for (auto& c : cases) {
    std::vector<char32_t> cps;
    std::vector<int> offsets;
    DecodeUtf8(c.text, cps, offsets);
    EXPECT_EQ(cps, c.cps) << c.text;
    EXPECT_EQ(offsets, c.offsets) << c.text;
  }
}

}  // namespace
}  // namespace engine
