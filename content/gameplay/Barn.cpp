#include "content/gameplay/Buildings.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Props.h"
#include "content/gameplay/Walls.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;
namespace colour = palette;

constexpr float kWallHeight = 4.6f;
// Brighter than a colour: most of the barn's inside sees only the sky's light.
constexpr RoomLook kInsideLook{
    {1.05f, 0.8f, 0.55f, 1.0f}, {0.8f, 0.54f, 0.34f, 1.0f}, 1.2f, kWallHeight};

void HayBale(engine::GameObject& parent, const std::string& name, glm::vec3 at, float yaw) {
  Place place{at + glm::vec3(0.0f, 0.45f, 0.0f), {1.4f, 0.9f, 0.9f}, {0.0f, yaw, 0.0f}};
  CastsShadow(Block(parent, name, colour::kHay, place));
}

// White boards crossed over a closed door or loft hatch, the barn's look.
void CrossedBoards(engine::GameObject& barn, const std::string& name, glm::vec3 at,
                   glm::vec2 size) {
  const float diagonal = glm::length(size);
  const float angle = glm::degrees(std::atan2(size.y, size.x));
  Prop(barn, name + "Frame", PrimitiveKind::Cube, colour::kTrim,
       {at, {size.x + 0.2f, size.y + 0.2f, 0.04f}});
  Prop(barn, name, PrimitiveKind::Cube, colour::kBarnRed,
       {at + glm::vec3(0, 0, -0.01f), {size.x, size.y, 0.05f}});
  for (int s : {-1, 1})
    Prop(barn, name + (s < 0 ? "BoardA" : "BoardB"), PrimitiveKind::Cube, colour::kTrim,
         {at + glm::vec3(0, 0, -0.03f), {diagonal, 0.14f, 0.03f}, {0.0f, 0.0f, s * angle}});
}

}  // namespace

// The doorway is in the barn's local -z wall; the barn is turned so that it faces east.
void BuildBarn(engine::GameObject& farm) {
  engine::GameObject& barn = Group(farm, "Barn", layout::kBarn, -90.0f);
  const glm::vec2 half{6.0f, 5.0f};
  const float height = kWallHeight;
  Prop(barn, "Floor", PrimitiveKind::Cube, colour::kStraw,
       {{0.0f, 0.03f, 0.0f}, {2.0f * half.x - 0.1f, 0.04f, 2.0f * half.y - 0.1f}});
  WallSpec wall{WallSpec::Axis::X, -half.y + 0.15f, -half.x, half.x, height, 0.3f,
                colour::kBarnRed};
  const Doorway doors{0.0f, 4.0f, 3.6f};
  Wall(barn, "FrontWall", wall, &doors);
  wall.at = half.y - 0.15f;
  Wall(barn, "BackWall", wall);
  wall.axis = WallSpec::Axis::Z;
  wall.from = -half.y + 0.3f;
  wall.to = half.y - 0.3f;
  wall.at = -half.x + 0.15f;
  Wall(barn, "SouthWall", wall);
  wall.at = half.x - 0.15f;
  Wall(barn, "NorthWall", wall);
  GableRoof(barn, {half, height - 0.1f, height + 2.6f, 0.6f, colour::kDarkWood, colour::kBarnRed});

  // Door leaves swung open to either side, and the loft hatch above.
  for (int s : {-1, 1})
    CastsShadow(Prop(barn, s < 0 ? "DoorLeftLeaf" : "DoorRightLeaf", PrimitiveKind::Cube,
                     colour::kBarnRed, {{s * 3.0f, 1.8f, -half.y - 0.05f}, {2.0f, 3.6f, 0.1f}}));
  CrossedBoards(barn, "LoftHatch", {0.0f, 5.0f, -half.y - 0.1f}, {1.6f, 1.2f});
  Prop(barn, "DoorTrim", PrimitiveKind::Cube, colour::kTrim,
       {{0.0f, 3.7f, -half.y - 0.08f}, {4.4f, 0.2f, 0.06f}});

  engine::GameObject& inside = Group(barn, "Inside");
  // Bare planks inside, darker boards below, and a window high in the back and in each side.
  const float t = 0.3f;
  PaintRoom(inside, {-half.x + t, -half.y + t}, {half.x - t, half.y - t}, kInsideLook,
            {&doors, nullptr, nullptr, nullptr});
  const WindowLook window{t, {1.0f, 0.8f}, glm::vec4(0.0f)};
  const glm::vec3 north{0.0f, 0.0f, 1.0f};
  const glm::vec3 east{1.0f, 0.0f, 0.0f};
  for (int s : {-1, 1})
    Window(barn, s < 0 ? "BackWindowWest" : "BackWindowEast", {s * 3.0f, 2.8f, half.y}, -north,
           window);
  Window(barn, "SouthWindow", {-half.x, 2.8f, 0.0f}, east, window);
  Window(barn, "NorthWindow", {half.x, 2.8f, 0.0f}, -east, window);
  CastsShadow(Block(inside, "StallWall", colour::kWood, {{2.5f, 0.6f, 1.5f}, {0.15f, 1.2f, 6.0f}}));
  CastsShadow(
      Block(inside, "Trough", colour::kDarkWood, {{4.5f, 0.35f, 4.2f}, {2.2f, 0.7f, 0.7f}}));
  HayBale(inside, "HayBale1", {-4.2f, 0.0f, 3.4f}, 0.0f);
  HayBale(inside, "HayBale2", {-4.2f, 0.9f, 3.4f}, 8.0f);
  HayBale(inside, "HayBale3", {-2.6f, 0.0f, 3.6f}, -5.0f);
  CastsShadow(Prop(inside, "Pitchfork", PrimitiveKind::Cylinder, colour::kWood,
                   {{-5.4f, 1.1f, -2.0f}, {0.06f, 1.1f, 0.06f}, {0.0f, 0.0f, 12.0f}}));

  // Outside, by the doors.
  HayBale(barn, "HayBale4", {-4.4f, 0.0f, -half.y - 1.6f}, 20.0f);
  HayBale(barn, "HayBale5", {4.6f, 0.0f, -half.y - 1.4f}, -12.0f);
  CastsShadow(Prop(barn, "WaterBarrel", PrimitiveKind::Cylinder, colour::kWood,
                   {{5.4f, 0.5f, -half.y - 0.7f}, {0.8f, 0.5f, 0.8f}}));
}

}  // namespace content::gameplay
