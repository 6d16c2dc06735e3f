/*
 * Supplies what the front end's scenes have in common: the clip catalogue, the sky and field
 * backdrop, and small pictures computed from geometry. SwitchPicture and PadlockPicture each give
 * Smooth a function from a point to a colour, and Smooth samples it to fill the pixels. Shape
 * tests such as InSpeaker use fixed coordinates with y growing downwards, so a change of picture
 * size means changing them too.
 */
#include "content/frontend/SceneKit.h"

#include <cmath>
#include <functional>
#include <string>

#include "content/gameplay/InterfaceArt.h"
#include "content/gameplay/PictureShelf.h"
#include "content/gameplay/SoundBank.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioClipsSource.h"

namespace content::frontend {

void MakeClipCatalogue(engine::Scene& scene) {
  auto& catalogue = scene.Create("AudioClipsSource").AddComponent<game::AudioClipsSource>();
  engine::Runtime::current().service<gameplay::SoundBank>().sounds().FillCatalogue(catalogue);
}

engine::GameObject& MakeBackdropCanvas(engine::Scene& scene) {
  engine::GameObject& canvas = level::MakeCanvas(scene, "Canvas");
  level::MakeFullScreen(canvas, "Sky").AddComponent<engine::Image>().color = colours::kSky;
  // Anchored to the bottom edge: a centre 90 above it and a height of 180 make the strip rest on
  // that edge.
  level::MakeImage(canvas, "Field", colours::kField, {{0, -90}, {1280, 180}, {0.5f, 1.0f}});
  return canvas;
}

void AddBarn(engine::GameObject& backdrop) {
  level::MakeImage(backdrop, "Barn", colours::kWhite, {{100, -105}, {160, 150}, {0.0f, 1.0f}},
                   gameplay::BarnPicture(160, 150));
}

level::Box At(float x, float y, float w, float h) {
  return {{x, y}, {w, h}};
}

namespace {
constexpr int kSwitchSize = 64;
constexpr glm::vec4 kClear{0.0f};

// A picture from a colour at any point inside it, averaged over kSamples × kSamples points in each
// pixel so that its edges are smooth, as the rest of the interface's pictures are.
constexpr int kSamples = 2;
std::shared_ptr<const engine::Sprite> Smooth(const std::string& name, int width, int height,
                                             const std::function<glm::vec4(float, float)>& at) {
  return gameplay::GenerateOnce(name, width, height, [&](int px, int py) {
    glm::vec4 sum(0.0f);
    for (int sy = 0; sy < kSamples; ++sy)
      for (int sx = 0; sx < kSamples; ++sx) {
        const glm::vec4 c = at(float(px) + (float(sx) + 0.5f) / kSamples,
                               float(py) + (float(sy) + 0.5f) / kSamples);
        // Colours are weighted by alpha so that clear samples add no black. With two white and two
        // clear samples, colour and alpha both average 0.5, and the division below gives white at
        // half alpha; a plain average would give grey.
        sum += glm::vec4(glm::vec3(c) * c.a, c.a);
      }
    sum /= float(kSamples * kSamples);
    return sum.a > 0.0f ? glm::vec4(glm::vec3(sum) / sum.a, sum.a) : kClear;
  });
}

bool InSpeaker(float x, float y) {
  const bool box = x >= 10 && x < 22 && y >= 24 && y < 40;
  // The cone's half-height is 8 at x = 22, matching the box, and grows to 18.8 at x = 34.
  const bool cone = x >= 22 && x < 34 && std::abs(y - 32) <= (x - 22) * 0.9f + 8;
  return box || cone;
}

bool InNote(float x, float y) {
  const bool head = std::hypot(x - 22, y - 46) < 8;
  const bool stem = x >= 27 && x < 31 && y >= 14 && y < 46;
  const bool flag = x >= 31 && x < 44 && y >= 14 && y < 20;
  return head || stem || flag;
}

bool InWaves(float x, float y) {
  const float r = std::hypot(x - 30, y - 32);
  return x > 36 && ((r > 12 && r < 15) || (r > 19 && r < 22));
}

// Within a square of side 20 from (38, 22), a point is on the cross when its two offsets nearly
// agree or nearly add up to 20. (48, 32) has offsets 10 and 10 and is on it; (48, 24) has 10 and 2
// and is not.
bool OnCross(float x, float y) {
  return x > 38 && x < 58 && y > 22 && y < 42 &&
         (std::abs((x - 38) - (y - 22)) < 2.5f || std::abs((x - 38) - (42 - y)) < 2.5f);
}
}  // namespace

std::shared_ptr<const engine::Sprite> SwitchPicture(const std::string& name, bool on, bool note) {
  const glm::vec4 face = on ? colours::kGreen : glm::vec4(0.6f, 0.6f, 0.62f, 1.0f);
  return Smooth(name, kSwitchSize, kSwitchSize, [=](float x, float y) {
    if (std::hypot(x - 32, y - 32) > 31) return kClear;
    const bool symbol = note ? InNote(x, y) : InSpeaker(x, y);
    // A note has no waves, so when on it stands alone; when off, either symbol gets the cross.
    const bool mark = on ? (!note && InWaves(x, y)) : OnCross(x, y);
    return symbol || mark ? colours::kWhite : face;
  });
}

std::shared_ptr<const engine::Sprite> PadlockPicture() {
  constexpr glm::vec4 kMetal{0.25f, 0.25f, 0.3f, 1.0f};
  return Smooth("Padlock", 40, 48, [=](float x, float y) {
    const bool body = x >= 4 && x < 36 && y >= 20 && y < 46;
    const float r = std::hypot(x - 20, y - 20);
    // The upper half of a ring around (20, 20), so both its ends meet the body's top edge.
    const bool shackle = y < 20 && r > 9 && r < 14;
    const bool keyhole =
        std::hypot(x - 20, y - 31) < 3.5f || (x >= 19 && x < 21 && y >= 31 && y < 39);
    if (body) return keyhole ? colours::kGold : kMetal;
    return shackle ? kMetal : kClear;
  });
}

}  // namespace content::frontend
