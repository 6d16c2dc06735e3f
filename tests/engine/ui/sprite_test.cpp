/*
 * Checks how sprites get their RGBA bytes, from given data or from a colour function, and that an
 * image prefers its override sprite while one is set.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

using namespace engine;

TEST(Sprite, FromImageKeepsThePixelsAndRefusesAWrongSize) {
  auto sprite = Sprite::FromImage("Campaign", 2, 1, {255, 0, 0, 255, 0, 0, 255, 128});
  EXPECT_EQ(sprite->name(), "Campaign");
  EXPECT_EQ(sprite->size(), glm::ivec2(2, 1));
  // Four bytes per pixel put the second pixel at 4 to 7, so byte 6 is its blue.
  EXPECT_EQ(sprite->pixels()[6], 255);
  EXPECT_EQ(sprite->pivot(), glm::vec2(0.5f));
  EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);

  // A 2 by 2 picture needs 2 * 2 * 4 = 16 bytes, so 15 is one short.
  EXPECT_THROW(Sprite::FromImage("Short", 2, 2, std::vector<uint8_t>(15)), std::invalid_argument);
  // No bytes is the right amount for a width of 0, yet the size itself is refused.
  EXPECT_THROW(Sprite::FromImage("Empty", 0, 4, {}), std::invalid_argument);
}

TEST(Sprite, GeneratedPicturesAreDrawnPixelByPixel) {
  auto stripes = Sprite::Generate("Stripes", 2, 2, [](int x, int) {
    return x == 0 ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 0, 1, 0.5f);
  });
  const auto& p = stripes->pixels();
  ASSERT_EQ(p.size(), 16u);
  // Half alpha is 0.5 * 255 = 127.5, stored as 128.
  EXPECT_EQ((std::vector<uint8_t>(p.begin(), p.begin() + 8)),
            (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
  auto solid = Sprite::Solid("Dot", 1, 1, {0, 1, 0, 1});
  EXPECT_EQ(solid->pixels(), (std::vector<uint8_t>{0, 255, 0, 255}));
  EXPECT_NE(solid->id(), stripes->id());
}

TEST(Image, OverrideSpriteIsShownInsteadOfTheSprite) {
  Image image;
  auto own = Sprite::Solid("MusicOn", 1, 1, glm::vec4(1));
  auto other = Sprite::Solid("MusicOff", 1, 1, glm::vec4(0));
  EXPECT_EQ(image.activeSprite(), nullptr);
  image.sprite = own;
  EXPECT_EQ(image.activeSprite(), own);
  image.overrideSprite = other;
  EXPECT_EQ(image.activeSprite(), other);
  image.overrideSprite = nullptr;
  EXPECT_EQ(image.activeSprite(), own);
}
