/*
 * Builds two decorations with moving parts out of primitive props. Each has a still group for its
 * frame and, inside it, a second group centred on the axle; Spin goes on that inner group alone,
 * so the tower or rod stays put while the sails or blades turn.
 */
#include "content/gameplay/Spinners.h"

#include <cmath>

#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Props.h"
#include "game/chores/Rotation.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;
namespace colour = palette;

constexpr glm::vec3 kWindmill{-37.0f, 0.0f, -20.0f};
constexpr float kTowerHeight = 8.0f;

// The component sits on the object itself and carries its children round with it, so pass a group
// that holds only moving parts and has its origin on the axle.
void Spin(engine::GameObject& object, glm::vec3 degreesPerFrame) {
  object.AddComponent<game::Rotation>().RotatePos = degreesPerFrame;
}

// A farm windmill: a tapering tower of four legs with cross braces, a rotor of eight sails facing
// east and a tail vane behind it.
void Windmill(engine::GameObject& parent) {
  // The quarter turn points the mill's own +z, where the rotor sits, to the east. Positions below
  // are in the mill's axes, before this turn.
  engine::GameObject& mill = Group(parent, "Windmill", kWindmill, 90.0f);
  CastsShadow(Block(mill, "Footing", colour::kStone, {{0.0f, 0.15f, 0.0f}, {2.6f, 0.3f, 2.6f}}));
  // A leg's centre is 0.8 out at half height and it leans in 0.8 over the full 8, about 5.7
  // degrees, so it stands 1.2 out at the foot and 0.4 at the top.
  const float lean = glm::degrees(std::atan2(0.8f, kTowerHeight));
  for (int x : {-1, 1})
    for (int z : {-1, 1})
      Prop(mill, std::string("Leg") + (x < 0 ? "West" : "East") + (z < 0 ? "South" : "North"),
           PrimitiveKind::Cube, colour::kMetal,
           {{x * 0.8f, kTowerHeight * 0.5f, z * 0.8f},
            {0.12f, kTowerHeight + 0.2f, 0.12f},
            {-z * lean, 0.0f, x * lean}});
  for (int i = 1; i <= 3; ++i) {
    const float y = kTowerHeight * 0.25f * i;
    // The width between the leaning legs at this height, plus 0.1 to reach into them: 2.1 at y =
    // 2, 1.7 at y = 4 and 1.3 at y = 6. Change it together with the legs' lean.
    const float span = 2.0f * (1.2f - 0.8f * y / kTowerHeight) + 0.1f;
    for (int side = 0; side < 2; ++side)
      Prop(mill, "Brace" + std::to_string(i) + (side ? "A" : "B"), PrimitiveKind::Cube,
           colour::kMetal, {{0.0f, y, 0.0f}, {span, 0.08f, 0.08f}, {0.0f, 90.0f * side, 0.0f}});
  }
  Prop(mill, "Platform", PrimitiveKind::Cube, colour::kDarkWood,
       {{0.0f, kTowerHeight, 0.0f}, {1.4f, 0.1f, 1.4f}});
  Prop(mill, "Gearbox", PrimitiveKind::Cube, colour::kMetal,
       {{0.0f, kTowerHeight + 0.4f, 0.1f}, {0.5f, 0.5f, 0.9f}});
  Prop(mill, "TailBoom", PrimitiveKind::Cube, colour::kMetal,
       {{0.0f, kTowerHeight + 0.45f, -1.4f}, {0.08f, 0.08f, 2.2f}});
  Prop(mill, "TailVane", PrimitiveKind::Cube, colour::kRoofRed,
       {{0.0f, kTowerHeight + 0.55f, -2.6f}, {0.05f, 0.9f, 1.2f}});

  // The gearbox ends at z = 0.55 and the hub's back is at 0.58, so the rotor turns just clear of
  // it.
  engine::GameObject& rotor = Group(mill, "Rotor", {0.0f, kTowerHeight + 0.4f, 0.7f});
  Prop(rotor, "Hub", PrimitiveKind::Cylinder, colour::kRoofRed,
       {{}, {0.35f, 0.12f, 0.35f}, {90.0f, 0.0f, 0.0f}});
  // Each sail board crosses the hub, so four of them make eight sails.
  for (int i = 0; i < 4; ++i)
    Prop(rotor, "Sail" + std::to_string(i + 1), PrimitiveKind::Cube,
         i % 2 ? colour::kTrim : colour::kRoofRed,
         {{0.0f, 0.0f, 0.0f}, {0.32f, 3.6f, 0.03f}, {0.0f, 12.0f, 45.0f * i}});
  Spin(rotor, {0.0f, 0.0f, 2.0f});
}

// Four wooden blades under the ceiling of the main room.
void CeilingFan(engine::GameObject& parent) {
  // The group hangs from the wall's top, so its parts go down from there: the rod covers 0 to -0.4
  // and runs into the motor, which starts at -0.37.
  const glm::vec3 at = layout::kFarmhouse + glm::vec3(-3.5f, layout::kHouseWallHeight, 0.5f);
  engine::GameObject& fan = Group(parent, "CeilingFan", at);
  Prop(fan, "Rod", PrimitiveKind::Cylinder, colour::kMetal,
       {{0.0f, -0.2f, 0.0f}, {0.05f, 0.2f, 0.05f}});
  Prop(fan, "Motor", PrimitiveKind::Cylinder, colour::kMetal,
       {{0.0f, -0.45f, 0.0f}, {0.3f, 0.08f, 0.3f}});
  engine::GameObject& blades = Group(fan, "Blades", {0.0f, -0.5f, 0.0f});
  // Two boards crossing at the hub: four blades.
  for (int i = 0; i < 2; ++i)
    Prop(blades, "Blade" + std::to_string(i + 1), PrimitiveKind::Cube, colour::kWood,
         {{0.0f, 0.0f, 0.0f}, {1.5f, 0.02f, 0.18f}, {0.0f, 90.0f * i, 4.0f}});
  Spin(blades, {0.0f, 6.0f, 0.0f});
}

}  // namespace

void BuildSpinners(engine::Scene& scene) {
  engine::GameObject& spinners = scene.Create("Spinners");
  Windmill(spinners);
  CeilingFan(spinners);
}

}  // namespace content::gameplay
