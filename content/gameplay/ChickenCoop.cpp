/*
 * Builds the chicken coop from boxes: a hen house on stilts, a fenced run, and a trough with
 * grain. Positions are local to the coop group, with +x at the back and +z to the north, while the
 * house's parts are local to their own group at x = 3. LowFence makes each straight run of fence,
 * both its visible parts and the barrier that stops the player.
 */
#include "content/gameplay/Buildings.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Props.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;
namespace colour = palette;

// A low picket fence along x or z, solid for the player, from `from` to `to` (local points).
void LowFence(engine::GameObject& coop, const std::string& name, glm::vec3 from, glm::vec3 to) {
  const glm::vec3 span = to - from;
  const float length = glm::length(span);
  // The angle is measured from +z, so the group's z axis points along the fence and the parts need
  // only a length. A span of (8, 0, 0) gives 90 degrees.
  const float yaw = glm::degrees(std::atan2(span.x, span.z));
  engine::GameObject& fence = Group(coop, name, from);
  fence.transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
  CastsShadow(Prop(fence, "Rail", PrimitiveKind::Cube, colour::kTrim,
                   {{0.0f, 0.55f, length * 0.5f}, {0.08f, 0.1f, length}}));
  // Rounding down and then spreading the gaps puts a picket at both ends: a length of 2.7 gives 5
  // gaps of 0.54 and 6 pickets. A fence must be at least 0.5 long, since this count is a divisor
  // below.
  const int pickets = static_cast<int>(length / 0.5f);
  for (int i = 0; i <= pickets; ++i)
    Prop(fence, "Picket" + std::to_string(i + 1), PrimitiveKind::Cube, colour::kTrim,
         {{0.0f, 0.4f, i * length / pickets}, {0.08f, 0.8f, 0.12f}});
  // The player cannot step over it.
  Barrier(fence, "Barrier", {{0.0f, 0.5f, length * 0.5f}, {0.1f, 1.0f, length}});
}

}  // namespace

// The hen house stands at the back (+x) of a fenced run whose gate opens west.
void BuildChickenCoop(engine::GameObject& farm) {
  engine::GameObject& coop = Group(farm, "ChickenCoop", layout::kCoop);
  engine::GameObject& house = Group(coop, "HenHouse", {3.0f, 0.0f, 0.0f});
  for (int i = 0; i < 4; ++i)
    Prop(house, "Stilt" + std::to_string(i + 1), PrimitiveKind::Cube, colour::kDarkWood,
         {{(i % 2 ? 1.0f : -1.0f) * 1.1f, 0.35f, (i / 2 ? 1.0f : -1.0f) * 1.3f},
          {0.15f, 0.7f, 0.15f}});
  CastsShadow(Block(house, "Box", colour::kRoofRed, {{0.0f, 1.45f, 0.0f}, {2.4f, 1.5f, 2.8f}}));
  Prop(house, "Roof", PrimitiveKind::Cube, colour::kDarkWood,
       {{0.1f, 2.35f, 0.0f}, {2.9f, 0.15f, 3.2f}, {0.0f, 0.0f, -14.0f}});
  Prop(house, "Hatch", PrimitiveKind::Cube, colour::kDarkWood,
       {{-1.22f, 1.2f, 0.0f}, {0.04f, 0.7f, 0.6f}});
  // Half of 1.6 at 30 degrees spans about 0.69 across and 0.4 up, so the ramp rises from near the
  // ground to the box's wall at x = -1.2, at the foot of the hatch.
  Prop(house, "Ramp", PrimitiveKind::Cube, colour::kWood,
       {{-1.9f, 0.48f, 0.0f}, {1.6f, 0.06f, 0.6f}, {0.0f, 0.0f, 30.0f}});
  Prop(house, "NestStraw", PrimitiveKind::Cube, colour::kStraw,
       {{0.0f, 0.75f, 0.0f}, {2.2f, 0.05f, 2.6f}});

  const float half = 4.0f;
  LowFence(coop, "FenceNorth", {-half, 0.0f, half}, {half, 0.0f, half});
  LowFence(coop, "FenceSouth", {-half, 0.0f, -half}, {half, 0.0f, -half});
  LowFence(coop, "FenceEast", {half, 0.0f, -half}, {half, 0.0f, half});
  // The west side has a gate gap in the middle.
  LowFence(coop, "FenceWestA", {-half, 0.0f, -half}, {-half, 0.0f, -1.3f});
  // Begins at 1.3 where the first part ends at -1.3, leaving 2.6 without rail or barrier.
  LowFence(coop, "FenceWestB", {-half, 0.0f, 1.3f}, {-half, 0.0f, half});
  Prop(coop, "Ground", PrimitiveKind::Cube, colour::kPath,
       {{0.0f, 0.02f, 0.0f}, {2 * half, 0.02f, 2 * half}});
  CastsShadow(
      Block(coop, "FeedTrough", colour::kDarkWood, {{-1.2f, 0.2f, 2.6f}, {2.0f, 0.4f, 0.5f}}));
  // The grain's top, at 0.425, is just above the trough's 0.4, so it shows.
  Prop(coop, "Grain", PrimitiveKind::Cube, colour::kHay,
       {{-1.2f, 0.41f, 2.6f}, {1.8f, 0.03f, 0.35f}});
}

}  // namespace content::gameplay
