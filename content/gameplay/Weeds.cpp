/*
 * Plants a ring of thistles round the pond, each in a tagged trigger zone that can be walked
 * through. WeedSpots works out the places once and hands the same array to later callers;
 * BuildWeeds numbers the weeds in that order, so Weed01 stands on the first spot.
 */
#include "content/gameplay/Weeds.h"

#include <cmath>
#include <cstdio>

#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Props.h"
#include "engine/physics/Collider.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;

constexpr glm::vec4 kWeedGreen{0.35f, 0.55f, 0.16f, 1.0f};
constexpr glm::vec4 kWeedDark{0.24f, 0.4f, 0.12f, 1.0f};
constexpr glm::vec4 kThistle{0.62f, 0.32f, 0.7f, 1.0f};

// A thistle: a tuft of spiky leaves with two purple heads on stalks.
void Thistle(engine::GameObject& weed, int n) {
  for (int leaf = 0; leaf < 5; ++leaf) {
    // Steps of 72 degrees spread the five leaves evenly, and 17 degrees per weed turns the tuft so
    // that neighbours differ. The tilts below lean each leaf outwards along this angle.
    const float a = glm::radians(72.0f * leaf + 17.0f * n);
    Prop(weed, "Leaf" + std::to_string(leaf + 1), PrimitiveKind::Cone,
         leaf % 2 ? kWeedGreen : kWeedDark,
         {{0.18f * std::cos(a), 0.3f, 0.18f * std::sin(a)},
          {0.22f, 0.6f + 0.08f * (leaf % 3), 0.22f},
          {25.0f * std::sin(a), 0.0f, -25.0f * std::cos(a)}});
  }
  for (int s : {-1, 1}) {
    const std::string side = s < 0 ? "Left" : "Right";
    Prop(weed, side + "Stalk", PrimitiveKind::Cylinder, kWeedDark,
         {{0.08f * s, 0.45f, 0.0f}, {0.04f, 0.4f, 0.04f}, {0.0f, 0.0f, -10.0f * s}});
    Prop(weed, side + "Head", PrimitiveKind::Sphere, kThistle,
         {{0.15f * s, 0.9f - 0.1f * (s > 0), 0.0f}, glm::vec3(0.17f)});
  }
}

}  // namespace

// Round the pond on an oval well clear of its bank, starting east of it and going clockwise
// (seen from above): south, west, north.
const std::array<glm::vec3, kWeedCount>& WeedSpots() {
  static const std::array<glm::vec3, kWeedCount> spots = [] {
    std::array<glm::vec3, kWeedCount> out{};
    for (int i = 0; i < kWeedCount; ++i) {
      // The first spot is 12 east of the pond's centre and the second at about (11.3, -3.2).
      // Eighteen steps close the oval; further ones would land on earlier spots.
      const float a = glm::radians(-20.0f * static_cast<float>(i));
      out[static_cast<size_t>(i)] =
          layout::kPond + glm::vec3(12.0f * std::cos(a), 0.0f, 9.5f * std::sin(a));
    }
    return out;
  }();
  return spots;
}

void BuildWeeds(ErrandSite& site) {
  engine::GameObject& weeds = Group(*site.holder, "Weeds");
  int n = 0;
  for (const glm::vec3& at : WeedSpots()) {
    char name[16];
    std::snprintf(name, sizeof name, "Weed%02d", ++n);
    engine::GameObject& weed = Group(weeds, name, at, 31.0f * n);
    weed.tag = "Jharian";
    auto& zone = weed.AddComponent<engine::BoxCollider>();
    zone.isTrigger = true;
    // With its centre at half its height the zone stands on the ground and reaches up to 1.0, the
    // same span as the mower's zone.
    zone.size = {0.9f, 1.0f, 0.9f};
    zone.center = {0.0f, 0.5f, 0.0f};
    Thistle(weed, n);
  }
}

}  // namespace content::gameplay
