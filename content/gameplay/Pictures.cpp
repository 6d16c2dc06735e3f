#include "content/gameplay/Pictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/gameplay/PictureShelf.h"

namespace content::gameplay {
namespace {

// A picture is a few flat shapes over a sky-to-grass backdrop; later shapes cover earlier ones.
struct Shape {
  enum class Kind { Rect, Disc, Ring, Line } kind;
  glm::vec2 a;  // rect: min corner; disc, ring: centre; line: start
  glm::vec2 b;  // rect: max corner; line: end; disc, ring: (radius, ring width)
  float width;  // line thickness
  glm::vec4 colour;

  bool Covers(glm::vec2 p) const {
    switch (kind) {
      case Kind::Rect:
        return p.x >= a.x && p.y >= a.y && p.x < b.x && p.y < b.y;
      case Kind::Disc:
        return glm::distance(p, a) <= b.x;
      case Kind::Ring: {
        const float d = glm::distance(p, a);
        return d <= b.x && d >= b.x - b.y;
      }
      case Kind::Line: {
        const glm::vec2 span = b - a;
        const float t = std::clamp(glm::dot(p - a, span) / glm::dot(span, span), 0.0f, 1.0f);
        return glm::distance(p, a + t * span) <= width * 0.5f;
      }
    }
    return false;
  }
};

Shape Rect(glm::vec2 min, glm::vec2 max, glm::vec4 c) {
  return {Shape::Kind::Rect, min, max, 0, c};
}
Shape Disc(glm::vec2 centre, float r, glm::vec4 c) {
  return {Shape::Kind::Disc, centre, {r, 0}, 0, c};
}
Shape Ring(glm::vec2 centre, float r, float w, glm::vec4 c) {
  return {Shape::Kind::Ring, centre, {r, w}, 0, c};
}
Shape Line(glm::vec2 from, glm::vec2 to, float w, glm::vec4 c) {
  return {Shape::Kind::Line, from, to, w, c};
}

constexpr int kWidth = 192;
constexpr int kHeight = 128;
constexpr float kHorizon = 80.0f;
constexpr glm::vec4 kSky{0.62f, 0.82f, 0.97f, 1.0f};
constexpr glm::vec4 kGrass{0.5f, 0.75f, 0.35f, 1.0f};
constexpr glm::vec4 kBrown{0.55f, 0.36f, 0.2f, 1.0f};
constexpr glm::vec4 kGrey{0.6f, 0.63f, 0.68f, 1.0f};
constexpr glm::vec4 kDark{0.2f, 0.2f, 0.22f, 1.0f};
constexpr glm::vec4 kWhite{0.98f, 0.98f, 0.96f, 1.0f};
constexpr glm::vec4 kYellow{0.98f, 0.82f, 0.25f, 1.0f};
constexpr glm::vec4 kBlue{0.25f, 0.55f, 0.95f, 1.0f};
constexpr glm::vec4 kRed{0.85f, 0.25f, 0.2f, 1.0f};
constexpr glm::vec4 kGold{0.9f, 0.72f, 0.3f, 1.0f};

std::shared_ptr<const engine::Sprite> Paint(const std::string& name, std::vector<Shape> shapes) {
  return GenerateOnce(name, kWidth, kHeight, [&shapes](int x, int y) {
    const glm::vec2 p{x + 0.5f, y + 0.5f};
    for (auto it = shapes.rbegin(); it != shapes.rend(); ++it)
      if (it->Covers(p)) return it->colour;
    return p.y < kHorizon ? kSky : kGrass;
  });
}

}  // namespace

std::shared_ptr<const engine::Sprite> FeedTheChickens() {
  std::vector<Shape> s;
  for (int i = 0; i < 5; ++i) {  // five buckets, the first ones filled
    const float x = 20.0f + i * 34.0f;
    s.push_back(Rect({x, 92.0f}, {x + 22.0f, 116.0f}, kGrey));
    if (i < 3) s.push_back(Rect({x + 2.0f, 90.0f}, {x + 20.0f, 96.0f}, kYellow));
  }
  s.push_back(Line({150.0f, 20.0f}, {112.0f, 70.0f}, 6.0f, kBrown));  // the shovel's handle
  s.push_back(Rect({98.0f, 66.0f}, {122.0f, 82.0f}, kGrey));          // its blade
  s.push_back(Rect({101.0f, 62.0f}, {119.0f, 68.0f}, kYellow));       // with food on it
  s.push_back(Disc({40.0f, 60.0f}, 12.0f, kWhite));                   // a hen
  s.push_back(Disc({50.0f, 50.0f}, 6.0f, kWhite));
  s.push_back(Rect({48.0f, 42.0f}, {53.0f, 46.0f}, kRed));
  return Paint("HintFeedTheChickens", std::move(s));
}

std::shared_ptr<const engine::Sprite> MendThePipe() {
  std::vector<Shape> s;
  s.push_back(Rect({0.0f, 84.0f}, {80.0f, 100.0f}, kGrey));  // the pipe, broken in the middle
  s.push_back(Rect({100.0f, 84.0f}, {192.0f, 100.0f}, kGrey));
  for (int i = 0; i < 4; ++i) s.push_back(Disc({86.0f + i * 5.0f, 74.0f - i * 8.0f}, 3.0f, kBlue));
  s.push_back(Line({60.0f, 30.0f}, {100.0f, 70.0f}, 8.0f, kGrey));  // the spanner's handle
  s.push_back(Ring({104.0f, 76.0f}, 12.0f, 6.0f, kGrey));           // and its jaw
  s.push_back(Ring({90.0f, 90.0f}, 20.0f, 2.0f, kYellow));          // where it goes
  return Paint("HintMendThePipe", std::move(s));
}

std::shared_ptr<const engine::Sprite> CutTheCrops() {
  std::vector<Shape> s;
  for (int i = 0; i < 8; ++i) {
    const float x = 14.0f + i * 22.0f;
    const bool cut = i < 3;
    s.push_back(Line({x, 118.0f}, {x, cut ? 108.0f : 62.0f}, 4.0f, kGold));
    if (!cut) s.push_back(Disc({x, 60.0f}, 6.0f, kYellow));
  }
  s.push_back(Line({40.0f, 20.0f}, {70.0f, 96.0f}, 5.0f, kBrown));  // the cutter
  s.push_back(Line({60.0f, 98.0f}, {92.0f, 94.0f}, 7.0f, kRed));
  return Paint("HintCutTheCrops", std::move(s));
}

std::shared_ptr<const engine::Sprite> WhistleTheCowHome() {
  std::vector<Shape> s;
  s.push_back(Rect({20.0f, 60.0f}, {56.0f, 74.0f}, kGrey));  // the whistle
  s.push_back(Disc({58.0f, 70.0f}, 10.0f, kGrey));
  for (int i = 0; i < 3; ++i) s.push_back(Ring({70.0f, 66.0f}, 16.0f + i * 10.0f, 3.0f, kWhite));
  s.push_back(Rect({120.0f, 70.0f}, {172.0f, 96.0f}, kWhite));  // the cow
  s.push_back(Rect({132.0f, 74.0f}, {146.0f, 86.0f}, kDark));
  s.push_back(Rect({160.0f, 60.0f}, {180.0f, 80.0f}, kWhite));
  s.push_back(Rect({124.0f, 96.0f}, {130.0f, 112.0f}, kDark));
  s.push_back(Rect({162.0f, 96.0f}, {168.0f, 112.0f}, kDark));
  return Paint("HintWhistleTheCowHome", std::move(s));
}

// White marks on a dark rim, so the crosshair reads over the sky and the walls alike; the game
// tints the white (red over something to use).
std::shared_ptr<const engine::Sprite> CrossHairPicture() {
  return GenerateOnce("CrossHair", 64, 64, [](int x, int y) {
    const float d = glm::distance(glm::vec2(x + 0.5f, y + 0.5f), glm::vec2(32.0f));
    const float ring = std::abs(d - 25.0f) - 3.0f;  // distance outside the ring's band
    const float mark = std::min(ring, d - 5.0f);
    const float white = std::clamp(0.5f - mark, 0.0f, 1.0f);
    const float rim = std::clamp(0.5f - (mark - 2.5f), 0.0f, 1.0f);
    const float alpha = std::max(white, rim * 0.85f);
    if (alpha <= 0.0f) return glm::vec4(0.0f);
    return glm::vec4(glm::vec3(0.08f + 0.92f * white / alpha), alpha);
  });
}

}  // namespace content::gameplay
