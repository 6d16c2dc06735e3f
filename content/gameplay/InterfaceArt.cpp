/*
 * Paints the interface's pictures in code, pixel by pixel, from signed distances to simple shapes.
 * Each picture function hands GenerateOnce a name, a size and a function that returns the colour
 * at a pixel. That function measures the distance to a shape, turns it into coverage with Inside,
 * and layers colours with Over or Shape, so later shapes cover earlier ones. Distances must be in
 * pixels by the time they reach Inside, because edges are smoothed over one pixel; Mark converts
 * its own from shares of the size. Rows run downwards, so a smaller y is higher in the picture.
 */
#include "content/gameplay/InterfaceArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "content/gameplay/PictureShelf.h"
#include "content/level/Widgets.h"
#include "engine/ui/Image.h"

namespace content::gameplay {
namespace {

// Shape lays this colour under its fill to make the outline; the badge's hands use it bare.
constexpr glm::vec4 kRim{0.36f, 0.2f, 0.05f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.78f, 0.16f, 1.0f};
constexpr glm::vec4 kGoldLight{1.0f, 0.93f, 0.55f, 1.0f};
constexpr float kPi = 3.14159265f;

// Signed distance to a closed polygon: negative inside.
template <size_t N>
float PolygonDistance(glm::vec2 p, const std::array<glm::vec2, N>& v) {
  // Squared distances are compared through the loop, so a single square root at the end is enough.
  // Neighbouring corners must differ, because each edge's squared length is a divisor.
  float d = glm::dot(p - v[0], p - v[0]);
  float sign = 1.0f;
  for (size_t i = 0, j = N - 1; i < N; j = i, ++i) {
    const glm::vec2 e = v[j] - v[i], w = p - v[i];
    // The vector from the nearest point of the edge to p. The clamp stops that point at the
    // corners when p lies past an end.
    const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    // Counts the edges crossed by a line from p towards +x, flipping the sign at each, so an odd
    // count means inside. One end of an edge is tested with >= and the other with <, so a corner
    // at exactly p's height isn't counted twice. This works for notched shapes and for either
    // order of the corners.
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

// Signed distance to a five-pointed star pointing up (image rows run down), folded into one
// point's wedge so that it costs the same as a circle.
float StarDistance(glm::vec2 p, glm::vec2 centre, float radius) {
  constexpr float kInner = 0.45f;  // the inner corners' share of the radius
  const glm::vec2 k1{0.809016994f, -0.587785252f};
  const glm::vec2 k2{-k1.x, k1.y};
  // Mirrors the left half onto the right and turns y upwards. The two reflections that follow
  // bring the other points onto the top one, so only one edge has to be measured.
  glm::vec2 q{std::abs(p.x - centre.x), centre.y - p.y};
  q -= 2.0f * std::max(glm::dot(k1, q), 0.0f) * k1;
  q -= 2.0f * std::max(glm::dot(k2, q), 0.0f) * k2;
  q.x = std::abs(q.x);
  // Moves the origin to the tip of the top point, where the edge below starts.
  q.y -= radius;
  // From the tip to the inner corner, in units of the radius; that is why the next line clamps to
  // the radius and not to 1. For radius 10 at the star's centre, h stops at 10 and the result is
  // -4.5: the nearest outline is the inner corner, 0.45 of the radius away.
  const glm::vec2 edge = kInner * glm::vec2(-k1.y, k1.x) - glm::vec2(0.0f, 1.0f);
  const float h = std::clamp(glm::dot(q, edge) / glm::dot(edge, edge), 0.0f, radius);
  const float side = q.y * edge.x - q.x * edge.y;
  return glm::length(q - edge * h) * (side < 0.0f ? -1.0f : 1.0f);
}

// Covering `over` onto `under` by coverage a.
glm::vec4 Over(const glm::vec4& under, const glm::vec4& over, float a) {
  // The top colour's own alpha scales the coverage, so reaching 1 below means an opaque colour
  // that hides what is under it.
  a = std::clamp(a, 0.0f, 1.0f) * over.a;
  if (a <= 0.0f) return under;
  if (a >= 1.0f) return over;
  const float alpha = a + under.a * (1.0f - a);
  if (alpha <= 0.0f) return glm::vec4(0.0f);
  // Colours are stored without alpha multiplied in, hence the division. Half-covering an empty
  // pixel with white gives white at alpha 0.5, not grey, so edges over nothing don't darken.
  const glm::vec3 rgb = (glm::vec3(over) * a + glm::vec3(under) * under.a * (1.0f - a)) / alpha;
  return {rgb, alpha};
}

// Coverage of a shape at signed distance d, smoothed over one pixel.
float Inside(float d) {
  // On the outline itself the coverage is 0.5; it reaches 1 half a pixel inside and 0 half a pixel
  // outside.
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// A filled shape with a rim `rim` pixels wide and a lighter top half, from its distance field.
glm::vec4 Shape(glm::vec4 under, float d, float rim, glm::vec4 fill, glm::vec4 light, float shine) {
  // The rim colour fills the whole shape first, then the fill covers all but a border, because
  // adding the rim width to the distance shrinks the shape. With a rim of 3, a pixel 1 inside
  // stays rim coloured and one 4 inside gets the fill.
  under = Over(under, kRim, Inside(d));
  return Over(under, glm::mix(fill, light, shine), Inside(d + rim));
}

}  // namespace

std::shared_ptr<const engine::Sprite> StarsPicture(int count, int width, int height) {
  // At least one star, which also keeps the division below away from zero.
  count = std::max(count, 1);
  const float slot = float(width) / float(count);
  // The count is part of the name, so that rows of different lengths don't share one.
  return GenerateOnce("Stars" + std::to_string(count), width, height, [=](int x, int y) {
    const glm::vec2 p{x + 0.5f, y + 0.5f};
    glm::vec4 colour(0.0f);
    for (int i = 0; i < count; ++i) {
      // Only an odd row has a middle star, which is larger and higher. Three stars in 300 by 100
      // get radii 40, 49 and 40, with centres at heights 56, 50 and 56.
      const bool middle = count % 2 == 1 && i == count / 2;
      const float radius = std::min(slot * 0.5f, height * 0.5f) * (middle ? 0.98f : 0.8f);
      const glm::vec2 centre{slot * (float(i) + 0.5f), height * (middle ? 0.5f : 0.56f)};
      if (glm::distance(p, centre) > radius + 2.0f) continue;  // far outside: skip the star
      const float d = StarDistance(p, centre, radius);
      const float shine = p.y < centre.y - radius * 0.1f ? 0.6f : 0.0f;
      colour = Shape(colour, d, std::max(2.0f, radius * 0.1f), kGold, kGoldLight, shine);
    }
    return colour;
  });
}

std::shared_ptr<const engine::Sprite> TimeUpBadgePicture(int size) {
  const float s = float(size);
  const glm::vec4 ribbon{0.45f, 0.55f, 0.75f, 1.0f};
  const glm::vec4 face{0.82f, 0.85f, 0.9f, 1.0f};
  const glm::vec4 disc{0.55f, 0.62f, 0.78f, 1.0f};
  return GenerateOnce("TimeUpBadge", size, size, [=](int x, int y) {
    const glm::vec2 p{x + 0.5f, y + 0.5f};
    // Placed above the middle to leave room for the tails, whose lower corners reach 0.98 of the
    // size.
    const glm::vec2 c{s * 0.5f, s * 0.42f};
    const float rim = std::max(2.0f, s * 0.025f);
    glm::vec4 colour(0.0f);
    if (glm::distance(p, c) > s * 0.6f) return colour;  // beyond every part of the badge
    // Painted before the disc so that it hides their upper ends: the top corners lie at most about
    // 0.32 of the size from the centre, within the disc's 0.36.
    for (float side : {-1.0f, 1.0f}) {  // two tails hanging below, notched at the ends
      const std::array<glm::vec2, 5> tail = {
          c + s * glm::vec2(side * 0.08f, 0.1f), c + s * glm::vec2(side * 0.3f, 0.1f),
          c + s * glm::vec2(side * 0.36f, 0.56f), c + s * glm::vec2(side * 0.25f, 0.48f),
          c + s * glm::vec2(side * 0.14f, 0.56f)};
      if (p.y < c.y + s * 0.08f || std::abs(p.x - c.x) > s * 0.38f) continue;  // not near it
      colour = Shape(colour, PolygonDistance(p, tail), rim, ribbon, ribbon, 0.0f);
    }
    const float r = s * 0.36f;
    colour = Shape(colour, glm::distance(p, c) - r, rim, disc, glm::vec4(0.7f, 0.76f, 0.9f, 1.0f),
                   p.y < c.y ? 0.6f : 0.0f);
    // A smaller disc over the first leaves a ring of the darker colour showing as the watch's
    // case.
    colour = Shape(colour, glm::distance(p, c) - r * 0.7f, rim, face, face, 0.0f);
    // The stopwatch's hands stopped at the top, and its crown.
    auto hand = [&](glm::vec2 to, float width) {
      const glm::vec2 span = to - c;
      // Clamping to the ends of the hand rounds them off, as the distance there is measured to a
      // point.
      const float t = std::clamp(glm::dot(p - c, span) / glm::dot(span, span), 0.0f, 1.0f);
      return glm::distance(p, c + t * span) - width;
    };
    colour = Over(colour, kRim, Inside(hand(c + glm::vec2(0.0f, -r * 0.55f), s * 0.025f)));
    colour = Over(colour, kRim, Inside(hand(c + glm::vec2(r * 0.35f, r * 0.2f), s * 0.022f)));
    // The lower edge reaches one rim's width into the disc, so the crown joins it without a gap.
    const std::array<glm::vec2, 4> crown = {
        c + glm::vec2(-s * 0.05f, -r - s * 0.1f), c + glm::vec2(s * 0.05f, -r - s * 0.1f),
        c + glm::vec2(s * 0.05f, -r + rim), c + glm::vec2(-s * 0.05f, -r + rim)};
    // A cheap test on the position saves the polygon's distance for pixels nowhere near the crown.
    if (std::abs(p.x - c.x) < s * 0.07f && p.y < c.y - r * 0.8f)
      colour = Shape(colour, PolygonDistance(p, crown), rim, disc, disc, 0.0f);
    return colour;
  });
}

std::shared_ptr<const engine::Sprite> CoinPicture(int size) {
  const float s = float(size);
  return GenerateOnce("Coin", size, size, [=](int x, int y) {
    const glm::vec2 p{x + 0.5f, y + 0.5f};
    const glm::vec2 c{s * 0.5f};
    const float rim = std::max(1.5f, s * 0.06f);
    // A radius of 0.47 leaves a small margin, so the smoothed edge isn't cut off by the picture's
    // border.
    glm::vec4 colour = Shape(glm::vec4(0.0f), glm::distance(p, c) - s * 0.47f, rim, kGold,
                             kGoldLight, p.y < c.y ? 0.5f : 0.0f);
    const float star = StarDistance(p, c + glm::vec2(0.0f, s * 0.02f), s * 0.24f);
    return Over(colour, glm::vec4(0.85f, 0.55f, 0.08f, 1.0f), Inside(star));
  });
}

namespace {

// Distance to a segment with round ends of the given half width.
float StrokeDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
  const glm::vec2 span = b - a;
  // The two ends must differ, since the squared length is the divisor.
  const float t = std::clamp(glm::dot(p - a, span) / glm::dot(span, span), 0.0f, 1.0f);
  return glm::distance(p, a + t * span) - halfWidth;
}

// White strokes on a dark rim, from the distance to the nearest stroke.
std::shared_ptr<const engine::Sprite> Mark(const std::string& name, int size,
                                           const std::function<float(glm::vec2)>& distance) {
  const float s = float(size);
  // Capturing by value copies the distance function itself, although it came in as a reference, so
  // the pixel function doesn't depend on the caller's temporary.
  return GenerateOnce(name, size, size, [=](int x, int y) {
    // Shapes are given in shares of the size. The pixel is divided down to that scale and the
    // distance multiplied back up, so the edge stays one pixel soft at any size.
    const float d = distance(glm::vec2(x + 0.5f, y + 0.5f) / s) * s;
    const glm::vec4 rim{0.12f, 0.1f, 0.08f, 0.6f};
    // Here the rim grows outwards by 0.04 of the size, unlike in Shape, so the white strokes keep
    // their full width.
    return Over(Over(glm::vec4(0.0f), rim, Inside(d - s * 0.04f)), glm::vec4(1.0f), Inside(d));
  });
}

}  // namespace

std::shared_ptr<const engine::Sprite> PauseMarkPicture(int size) {
  return Mark("PauseMark", size, [](glm::vec2 p) {
    // The smaller of two distances joins the shapes into one. The bars span 0.29 to 0.43 and 0.57
    // to 0.71 across, so the gap is as wide as a bar.
    return std::min(StrokeDistance(p, {0.36f, 0.27f}, {0.36f, 0.73f}, 0.07f),
                    StrokeDistance(p, {0.64f, 0.27f}, {0.64f, 0.73f}, 0.07f));
  });
}

std::shared_ptr<const engine::Sprite> CloseMarkPicture(int size) {
  return Mark("CloseMark", size, [](glm::vec2 p) {
    return std::min(StrokeDistance(p, {0.35f, 0.33f}, {0.65f, 0.63f}, 0.05f),
                    StrokeDistance(p, {0.65f, 0.33f}, {0.35f, 0.63f}, 0.05f));
  });
}

void ShowMark(engine::Button& button, std::shared_ptr<const engine::Sprite> mark) {
  auto& image = level::MakeFullScreen(button.gameObject(), "Mark").AddComponent<engine::Image>();
  image.sprite = std::move(mark);
  // The mark lies over the button, so it must not take the presses meant for it.
  image.raycastTarget = false;
}

std::shared_ptr<const engine::Sprite> PlayMarkPicture(int size) {
  return Mark("PlayMark", size, [](glm::vec2 p) {
    const std::array<glm::vec2, 3> triangle = {glm::vec2(0.4f, 0.3f), glm::vec2(0.72f, 0.5f),
                                               glm::vec2(0.4f, 0.7f)};
    // The absolute value turns a circle into a band from 0.35 to 0.45 of the size. With Mark's rim
    // it ends at 0.49, just within the picture, and the triangle's corners, at most 0.224 from the
    // centre, stay clear of it.
    const float ring = std::abs(glm::distance(p, glm::vec2(0.5f)) - 0.4f) - 0.05f;
    return std::min(PolygonDistance(p, triangle), ring);
  });
}

std::shared_ptr<const engine::Sprite> BarnPicture(int width, int height) {
  const glm::vec2 s{float(width), float(height)};
  const glm::vec4 red{0.78f, 0.22f, 0.16f, 1.0f};
  const glm::vec4 redLight{0.9f, 0.38f, 0.28f, 1.0f};
  const glm::vec4 roof{0.42f, 0.2f, 0.12f, 1.0f};
  const glm::vec4 trim{0.97f, 0.94f, 0.88f, 1.0f};
  const glm::vec4 dark{0.3f, 0.12f, 0.08f, 1.0f};
  return GenerateOnce("Barn", width, height, [=](int x, int y) {
    const glm::vec2 p{x + 0.5f, y + 0.5f};
    const float rim = std::max(2.0f, s.y * 0.02f);
    const std::array<glm::vec2, 5> wall = {s * glm::vec2(0.1f, 0.42f), s * glm::vec2(0.5f, 0.12f),
                                           s * glm::vec2(0.9f, 0.42f), s * glm::vec2(0.9f, 0.98f),
                                           s * glm::vec2(0.1f, 0.98f)};
    // A bent strip, notched underneath. Its inner peak at 0.13 lies just below the wall's at 0.12,
    // so the roof, painted second, covers the wall's upper edge.
    const std::array<glm::vec2, 6> roofLine = {
        s * glm::vec2(0.03f, 0.47f), s * glm::vec2(0.5f, 0.03f), s * glm::vec2(0.97f, 0.47f),
        s * glm::vec2(0.9f, 0.47f),  s * glm::vec2(0.5f, 0.13f), s * glm::vec2(0.1f, 0.47f)};
    glm::vec4 colour = Shape(glm::vec4(0.0f), PolygonDistance(p, wall), rim, red, redLight,
                             p.y < s.y * 0.5f ? 0.35f : 0.0f);
    colour = Shape(colour, PolygonDistance(p, roofLine), rim, roof, roof, 0.0f);
    // The door: a white frame with a cross brace on dark boards; the loft window above it.
    const glm::vec2 doorMin = s * glm::vec2(0.33f, 0.6f), doorMax = s * glm::vec2(0.67f, 0.98f);
    const std::array<glm::vec2, 4> door = {doorMin, glm::vec2(doorMax.x, doorMin.y), doorMax,
                                           glm::vec2(doorMin.x, doorMax.y)};
    colour = Shape(colour, PolygonDistance(p, door), s.x * 0.035f, dark, dark, 0.0f);
    // Coverage of the door times what lies outside a smaller door gives only a frame. It is 0.03
    // of the width, a little less than the rim of 0.035 under it, so a thin dark line remains
    // inside the white.
    colour = Over(
        colour, trim,
        Inside(PolygonDistance(p, door)) * (1.0f - Inside(PolygonDistance(p, door) + s.x * 0.03f)));
    auto brace = [&](glm::vec2 a, glm::vec2 b) {
      const glm::vec2 span = b - a;
      const float t = std::clamp(glm::dot(p - a, span) / glm::dot(span, span), 0.0f, 1.0f);
      return glm::distance(p, a + t * span) - s.x * 0.015f;
    };
    // Keeps the braces' thickness and round ends from spilling past the door.
    if (p.x > doorMin.x && p.x < doorMax.x && p.y > doorMin.y && p.y < doorMax.y) {
      colour = Over(colour, trim, Inside(brace(doorMin, doorMax)));
      colour = Over(colour, trim, Inside(brace({doorMax.x, doorMin.y}, {doorMin.x, doorMax.y})));
    }
    // The larger of the two axis distances is negative only when the pixel is within both the
    // width and the height of the window.
    const float loft = std::max(std::abs(p.x - s.x * 0.5f) - s.x * 0.08f,
                                std::abs(p.y - s.y * 0.38f) - s.y * 0.07f);
    return Shape(colour, loft, s.x * 0.02f, glm::vec4(0.95f, 0.8f, 0.35f, 1.0f), trim, 0.0f);
  });
}

std::shared_ptr<const engine::Sprite> SunPicture(int size) {
  const float s = float(size);
  return GenerateOnce("Sun", size, size, [=](int x, int y) {
    const glm::vec2 p{x + 0.5f, y + 0.5f};
    const glm::vec2 c{s * 0.5f};
    const glm::vec2 d = p - c;
    // Twelve rays: a wavy disc behind the face.
    const float angle = std::atan2(d.y, d.x);
    // The edge swings between 0.33 and 0.47 of the size. The factor must be a whole number, or the
    // rays wouldn't meet where the angle jumps from pi to -pi.
    const float rays = glm::length(d) - s * (0.4f + 0.07f * std::cos(angle * 12.0f));
    glm::vec4 colour = Over(glm::vec4(0.0f), glm::vec4(1.0f, 0.85f, 0.35f, 0.8f), Inside(rays));
    return Shape(colour, glm::length(d) - s * 0.3f, std::max(1.5f, s * 0.02f), kGold, kGoldLight,
                 p.y < c.y ? 0.5f : 0.0f);
  });
}

std::shared_ptr<const engine::Sprite> BulbPicture(bool lit, int size) {
  const float s = float(size);
  const glm::vec4 glass =
      lit ? glm::vec4(1.0f, 0.88f, 0.25f, 1.0f) : glm::vec4(0.6f, 0.57f, 0.45f, 1.0f);
  const glm::vec4 shine =
      lit ? glm::vec4(1.0f, 0.98f, 0.8f, 1.0f) : glm::vec4(0.72f, 0.7f, 0.6f, 1.0f);
  const glm::vec4 backing{0.1f, 0.12f, 0.16f, 0.45f};
  const glm::vec4 metal{0.62f, 0.64f, 0.7f, 1.0f};
  // Each state has its own name, so the lit and dark bulbs are kept apart.
  return GenerateOnce(lit ? "HintBulbLit" : "HintBulbDark", size, size, [=](int x, int y) {
    const glm::vec2 p{x + 0.5f, y + 0.5f};
    const glm::vec2 c{s * 0.5f, s * 0.42f};
    const float rim = std::max(1.5f, s * 0.035f);
    // A dark disc behind it, so that it reads over the sky; a lit bulb's glow on top of that.
    glm::vec4 colour =
        Over(glm::vec4(0.0f), backing, Inside(glm::distance(p, glm::vec2(s * 0.5f)) - s * 0.48f));
    if (lit) {
      // Full up to 0.24 of the size from the bulb's centre and gone at 0.44. Squaring makes it
      // fall off faster: halfway, at 0.34, the coverage is 0.25, which the colour's alpha brings
      // down to about 0.14.
      const float glow =
          std::clamp(1.0f - (glm::distance(p, c) - s * 0.24f) / (s * 0.2f), 0.0f, 1.0f);
      colour = Over(colour, glm::vec4(1.0f, 0.93f, 0.5f, 0.55f), glow * glow);
    }
    const std::array<glm::vec2, 4> neck = {
        c + s * glm::vec2(-0.13f, 0.12f), c + s * glm::vec2(0.13f, 0.12f),
        c + s * glm::vec2(0.1f, 0.28f), c + s * glm::vec2(-0.1f, 0.28f)};
    // Ball and neck are joined before painting, so one rim runs round both and no line shows
    // between them.
    const float glassDistance = std::min(glm::distance(p, c) - s * 0.22f, PolygonDistance(p, neck));
    colour = Shape(colour, glassDistance, rim, glass, shine, p.y < c.y - s * 0.05f ? 0.55f : 0.0f);
    const std::array<glm::vec2, 4> screw = {
        c + s * glm::vec2(-0.1f, 0.27f), c + s * glm::vec2(0.1f, 0.27f),
        c + s * glm::vec2(0.1f, 0.4f), c + s * glm::vec2(-0.1f, 0.4f)};
    // Bands of 0.045 of the size alternate in brightness. The screw starts at 0.27, which is band
    // 6 and bright; band 7 starts at 0.315 and is darker.
    const bool thread = int((p.y - c.y) / (s * 0.045f)) % 2 == 0;
    return Shape(colour, PolygonDistance(p, screw), rim,
                 thread ? metal : glm::vec4(glm::vec3(metal) * 0.8f, 1.0f), metal, 0.0f);
  });
}

}  // namespace content::gameplay
