/*
 * Tests DecodeImage on PNG pictures built in memory. Pattern makes raw pixels, EncodePng turns
 * them into file bytes, and the tests compare the decoded result with the pixels or damage the
 * bytes and expect a refusal. DecodeImage takes a limit for the sides and returns an empty result
 * with a message in error when it fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/Image.h"

// The encoder is only for making pictures in this test; static keeps it out of the way of any
// other copy in the program.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

using engine::DecodeImage;
using ::testing::HasSubstr;

namespace {

std::string EncodePng(int width, int height, int channels, const std::vector<uint8_t>& pixels) {
  std::string png;
  // The encoder passes &png back as out and hands over its output through the callback, which
  // appends it. The last argument is the length of a row in bytes, with no padding between rows.
  stbi_write_png_to_func(
      [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
      },
      &png, width, height, channels, pixels.data(), width * channels);
  return png;
}

// Pixel (x, y) gets distinct bytes so that any mix-up of rows, columns or channels shows.
std::vector<uint8_t> Pattern(int width, int height, int channels) {
  // Pixel (2, 1), channel 2 gives 80 + 7 + 6 = 93. Large pictures wrap past 255, so values are
  // distinct only at small sizes such as those compared below.
  std::vector<uint8_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < channels; ++c)
        pixels.push_back(static_cast<uint8_t>(x * 40 + y * 7 + c * 3));
  return pixels;
}

}  // namespace

TEST(DecodeImage, GivesRgbaRowsTopToBottom) {
  struct Case {
    int width, height, channels;
  };
  // One case each for RGBA, RGB and single-channel grey.
  for (const Case& c : {Case{3, 2, 4}, Case{5, 4, 3}, Case{1, 1, 1}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "x" +
                 std::to_string(c.channels));
    const auto source = Pattern(c.width, c.height, c.channels);
    std::string error;
    const auto image = DecodeImage(EncodePng(c.width, c.height, c.channels, source), 64, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, c.width);
    EXPECT_EQ(image->height, c.height);
    ASSERT_EQ(image->rgba.size(), static_cast<size_t>(c.width * c.height * 4));
    for (int p = 0; p < c.width * c.height; ++p) {
      const uint8_t* in = &source[p * c.channels];
      const uint8_t* out = &image->rgba[p * 4];
      // The output has four channels whatever the source: grey is copied into red, green and blue,
      // and a missing alpha becomes 255. An RGB pixel 40, 43, 46 is expected as 40, 43, 46, 255.
      const uint8_t expected[4] = {in[0], c.channels >= 3 ? in[1] : in[0],
                                   c.channels >= 3 ? in[2] : in[0],
                                   c.channels == 4 ? in[3] : uint8_t{255}};
      ASSERT_EQ(std::vector<uint8_t>(out, out + 4), std::vector<uint8_t>(expected, expected + 4))
          << "pixel " << p;
    }
  }
}

TEST(DecodeImage, TheSizeBoundAppliesToEachSide) {
  const std::string wide = EncodePng(8, 2, 4, Pattern(8, 2, 4));
  const std::string tall = EncodePng(2, 8, 4, Pattern(2, 8, 4));
  std::string error;
  // The limit is inclusive: a side of 8 passes at 8 and fails at 7, even though the other side is
  // only 2.
  EXPECT_TRUE(DecodeImage(wide, 8, &error)) << error;
  EXPECT_FALSE(DecodeImage(wide, 7, &error));
  EXPECT_THAT(error, HasSubstr("8x2"));
  EXPECT_FALSE(DecodeImage(tall, 7, &error));
  EXPECT_THAT(error, HasSubstr("2x8"));
}

TEST(DecodeImage, AHugeHeaderIsRefusedBeforeDecoding) {
  std::string png = EncodePng(2, 2, 4, Pattern(2, 2, 4));
  // Width and height are the big-endian words after the signature and the IHDR chunk header.
  const std::string huge = {'\x00', '\x00', '\x27', '\x10'};  // 10000
  // The signature takes 8 bytes, the chunk's length 4 and its type 4, so the width starts at byte
  // 16 and the height at 20. 0x2710 is 10000.
  png.replace(16, 4, huge);
  png.replace(20, 4, huge);
  std::string error;
  // The data still holds just four pixels, so a message about size shows that the header was
  // judged before any attempt to decode 10000x10000, which would need 400 MB as RGBA.
  EXPECT_FALSE(DecodeImage(png, 4096, &error));
  EXPECT_THAT(error, HasSubstr("10000x10000 exceeds the limit of 4096"));
}

TEST(DecodeImage, BadDataIsAnErrorNotACrash) {
  const std::string png = EncodePng(16, 16, 4, Pattern(16, 16, 4));
  // Nothing, plain text, a bare signature, and a picture with a whole header whose data breaks
  // off.
  const std::string cases[] = {"", "not a picture at all", png.substr(0, 8), png.substr(0, 60)};
  for (const std::string& bytes : cases) {
    // The length identifies the case, as the bytes themselves may not be printable.
    SCOPED_TRACE(bytes.size());
    std::string error;
    EXPECT_FALSE(DecodeImage(bytes, 64, &error));
    EXPECT_FALSE(error.empty());
  }
}
