/*
 * Feeds texts to ReadJson and checks that it hands back either a value or an error text. Good
 * documents are read back by member, the byte and depth limits are tried on both sides of their
 * edge, and a table of refused texts runs through one parameterised test that looks for a part of
 * the message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/services/JsonReader.h"

using engine::JsonLimits;
using engine::ReadJson;
using ::testing::HasSubstr;

namespace {

// Nested(2) is "[[1]]": depth counts the brackets, and the number inside adds no level.
std::string Nested(int depth, const std::string& inner = "1") {
  return std::string(static_cast<size_t>(depth), '[') + inner +
         std::string(static_cast<size_t>(depth), ']');
}

struct Refused {
  const char* name;
  std::string text;
  const char* reason;  // a part of the error message
};

class JsonReaderRefuses : public ::testing::TestWithParam<Refused> {};

}  // namespace

TEST(JsonReader, ReadsOrdinaryDocuments) {
  const auto read = ReadJson(R"({"Coins":"120","list":[1,2.5,-3,true,null],"o":{"a":"ü"}})");
  ASSERT_TRUE(read.value) << read.error;
  EXPECT_TRUE(read.error.empty());
  EXPECT_EQ((*read.value)["Coins"], "120");
  EXPECT_EQ((*read.value)["list"][1], 2.5);
  EXPECT_EQ((*read.value)["o"]["a"], "ü");
}

TEST(JsonReader, DepthAndSizeLimitsAreInclusive) {
  const JsonLimits limits{.maxBytes = 200, .maxDepth = 64};
  EXPECT_TRUE(ReadJson(Nested(64), limits).value);
  EXPECT_FALSE(ReadJson(Nested(65), limits).value);
  // 198 letters and two quotes make exactly 200 bytes. The added space makes 201, so white space
  // counts towards the size too.
  const std::string exactly = "\"" + std::string(198, 'x') + "\"";
  EXPECT_TRUE(ReadJson(exactly, limits).value);
  EXPECT_FALSE(ReadJson(exactly + " ", limits).value);
  // Object, object, array, object are four levels; the empty array under "c" is a fifth.
  EXPECT_TRUE(ReadJson(R"({"a":{"b":[{}]}})", {.maxDepth = 4}).value);
  EXPECT_FALSE(ReadJson(R"({"a":{"b":[{"c":[]}]}})", {.maxDepth = 4}).value);
}

TEST_P(JsonReaderRefuses, WithAClearMessage) {
  const auto read = ReadJson(GetParam().text);
  EXPECT_FALSE(read.value);
  EXPECT_THAT(read.error, HasSubstr(GetParam().reason));
  EXPECT_LT(read.error.size(), 300u) << "one sentence, not a dump of the input";
  for (const char c : read.error)
    EXPECT_TRUE(c >= 0x20 && c <= 0x7e) << "printable, so it fits a log line and a JSON answer";
}

// Each name becomes part of a test name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Documents, JsonReaderRefuses,
    ::testing::Values(
        Refused{"Empty", "", "syntax error"}, Refused{"Truncated", R"({"a":)", "syntax error"},
        Refused{"TrailingText", R"({} {})", "syntax error"},
        Refused{"Comment", "/* c */ {}", "syntax error"},
        Refused{"BadUtf8", "\"\xff\xfe\"", "syntax error"},
        Refused{"ControlCharacter", "\"a\nb\"", "syntax error"},
        Refused{"LoneSurrogate", R"("\ud800")", "surrogate"},
        Refused{"NumberOverflow", R"({"Coins":1e400})", "out of range"},
        Refused{"NegativeOverflow", "[-1e400]", "out of range"},
        Refused{"HugeNumberToken", "1" + std::string(5000, '0') + "e400", "out of range"},
        Refused{"DeepArrays", Nested(100000), "deeper than the limit of 64"},
        Refused{"DeepObjects",
                [] {
                  // These objects are also unclosed, so the depth must be refused on the way in,
                  // before the end of the text is noticed.
                  std::string text;
                  for (int i = 0; i < 100000; ++i) text += R"({"a":)";
                  return text;
                }(),
                "deeper than the limit of 64"},
        Refused{"DeepButUnclosed", std::string(100000, '['), "deeper"},
        Refused{"TooBig", std::string((1 << 20) + 1, ' '), "more than the limit of 1048576"}),
    [](const auto& info) { return std::string(info.param.name); });
