/*
 * Draws two pictures from functions that give the colour at one pixel, with y growing downward.
 * FarmAt tests its shapes from front to back and returns at the first hit, so the order of its
 * tests is the order of overlap, and what no shape claims is sky. The colours depend on x and y
 * alone, so the pictures come out the same on every run.
 */
#include "content/ads/CampaignArt.h"

#include <cmath>
#include <glm/glm.hpp>

namespace content::ads {
namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 256;

// Left and top are inside, right and bottom are not, so boxes sharing an edge do not overlap: the
// cab ends where the tractor body begins, at y 160.
bool InBox(int x, int y, int left, int top, int right, int bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

bool InCircle(int x, int y, float cx, float cy, float radius) {
  const float dx = static_cast<float>(x) - cx;
  const float dy = static_cast<float>(y) - cy;
  return dx * dx + dy * dy <= radius * radius;
}

glm::vec4 Sky(int y) {
  const float t = static_cast<float>(y) / kHeight;
  return glm::mix(glm::vec4(0.98f, 0.55f, 0.3f, 1), glm::vec4(1.0f, 0.85f, 0.55f, 1), t);
}

// A barn with a pointed roof, left of the middle.
bool Barn(int x, int y) {
  const bool walls = InBox(x, y, 150, 130, 250, 200);
  // The roof's height in rows shrinks with the distance from x 200: 30 rows there (y 100 to 129),
  // none at x 145. The product is taken before the division because integer 54 / 55 would already
  // be 0.
  const int roofDepth = 30 - std::abs(x - 200) * 30 / 55;
  const bool roof = x >= 145 && x < 255 && y < 130 && y >= 130 - roofDepth;
  return walls || roof;
}

glm::vec4 FarmAt(int x, int y) {
  // The hill line waves between y 163 and 187, so the field's edge differs from column to column.
  const float hill = 175.0f + 12.0f * std::sin(static_cast<float>(x) * 0.02f);
  if (InBox(x, y, 188, 165, 212, 200)) return {0.95f, 0.92f, 0.85f, 1};  // barn door
  if (Barn(x, y)) return {0.72f, 0.12f, 0.1f, 1};
  if (InCircle(x, y, 360, 196, 14) || InCircle(x, y, 410, 190, 20))
    return {0.15f, 0.15f, 0.15f, 1};                                    // tractor wheels
  if (InBox(x, y, 350, 160, 420, 188)) return {0.2f, 0.55f, 0.25f, 1};  // tractor body
  if (InBox(x, y, 395, 135, 420, 160)) return {0.2f, 0.55f, 0.25f, 1};  // cab
  // The comparison counts as 0 or 1, so green switches between 0.7 and 0.6 every four rows.
  if (y >= hill) return {0.3f, 0.6f + 0.1f * (y % 8 < 4), 0.22f, 1};    // field rows
  if (InCircle(x, y, 420, 70, 32)) return {1.0f, 0.95f, 0.6f, 1};       // sun
  return Sky(y);
}

}  // namespace

std::shared_ptr<const engine::Sprite> CampaignPicture() {
  return engine::Sprite::Generate("CampaignPicture", kWidth, kHeight, FarmAt);
}

std::shared_ptr<const engine::Sprite> TemplatePicture() {
  return engine::Sprite::Generate("CrossPromoTemplatePicture", 256, 128, [](int x, int y) {
    // Diagonal bands 16 pixels wide along a row: x + y from 0 to 15 is light, 16 to 31 dark.
    const bool stripe = ((x + y) / 16) % 2 == 0;
    return stripe ? glm::vec4(0.85f, 0.8f, 0.65f, 1) : glm::vec4(0.78f, 0.72f, 0.56f, 1);
  });
}

}  // namespace content::ads
