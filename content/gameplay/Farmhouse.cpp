#include "content/gameplay/Buildings.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Props.h"
#include "content/gameplay/Walls.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;
namespace colour = palette;

// Doorways are wide enough for the navigation mesh, which keeps 0.6 m off every wall, to pass.
constexpr float kFrontDoorWidth = 2.0f;
constexpr float kOuterWall = 0.3f;  // thickness of the outer walls
constexpr float kPartition = 0.2f;  // thickness of the wall between the rooms
// Indoors the ceiling sees only the sky's light: brighter than a colour, it reads as pale boards.
constexpr glm::vec4 kCeiling{1.5f, 1.35f, 1.1f, 1.0f};
constexpr WindowLook kHouseWindow{kOuterWall, {1.3f, 1.0f}, {0.93f, 0.45f, 0.38f, 1.0f}};

// A warm kitchen with wooden panelling; a sky-blue children's room with white. Indoors most
// walls see only the sky's light, so the paints are brighter than a colour to stay clear tones.
constexpr RoomLook kMainRoomLook{
    {1.3f, 1.12f, 0.82f, 1.0f}, {0.9f, 0.64f, 0.42f, 1.0f}, 1.0f, layout::kHouseWallHeight};
constexpr RoomLook kChildrensRoomLook{
    {0.85f, 1.06f, 1.3f, 1.0f}, {1.2f, 1.18f, 1.1f, 1.0f}, 1.0f, layout::kHouseWallHeight};

// A bed, by the floor point under the middle of its mattress (in the building's coordinates);
// the pillow end points +z.
// Answers its frame.
engine::GameObject& Bed(engine::GameObject& room, const std::string& name, glm::vec3 at,
                        glm::vec2 size, glm::vec4 blanket) {
  engine::GameObject& bed = Group(room, name, at);
  engine::GameObject& frame =
      Block(bed, "Frame", colour::kDarkWood, {{0.0f, 0.2f, 0.0f}, {size.x, 0.4f, size.y}});
  Prop(bed, "Mattress", PrimitiveKind::Cube, colour::kPillow,
       {{0.0f, 0.47f, 0.0f}, {size.x - 0.1f, 0.14f, size.y - 0.1f}});
  Prop(bed, "Blanket", PrimitiveKind::Cube, blanket,
       {{0.0f, 0.56f, -size.y * 0.12f}, {size.x - 0.05f, 0.06f, size.y * 0.72f}});
  Prop(bed, "Pillow", PrimitiveKind::Cube, colour::kPillow,
       {{0.0f, 0.6f, size.y * 0.38f}, {size.x * 0.6f, 0.12f, size.y * 0.16f}});
  Prop(bed, "Headboard", PrimitiveKind::Cube, colour::kWood,
       {{0.0f, 0.55f, size.y * 0.5f}, {size.x, 1.1f, 0.08f}});
  return frame;
}

void Table(engine::GameObject& room, glm::vec3 at) {
  engine::GameObject& table = Group(room, "KitchenTable", at);
  CastsShadow(Block(table, "Top", colour::kWood, {{0.0f, 0.78f, 0.0f}, {1.8f, 0.08f, 1.0f}}));
  for (int i = 0; i < 4; ++i) {
    const float x = (i % 2 ? 1.0f : -1.0f) * 0.8f;
    const float z = (i / 2 ? 1.0f : -1.0f) * 0.4f;
    Prop(table, "Leg" + std::to_string(i + 1), PrimitiveKind::Cube, colour::kDarkWood,
         {{x, 0.37f, z}, {0.08f, 0.74f, 0.08f}});
  }
  Prop(table, "Jug", PrimitiveKind::Cylinder, colour::kWindow,
       {{0.5f, 0.95f, 0.1f}, {0.16f, 0.1f, 0.16f}});
  for (int side : {-1, 1})
    CastsShadow(Block(table, side < 0 ? "BenchSouth" : "BenchNorth", colour::kWood,
                      {{0.0f, 0.23f, side * 0.85f}, {1.6f, 0.06f, 0.35f}}));
}

void MainRoom(engine::GameObject& house, const Doorway& frontDoor, const Doorway& roomDoor) {
  engine::GameObject& room = Group(house, "MainRoom");
  CastsShadow(Bed(room, "MamaBed", layout::kMamaBed - layout::kFarmhouse, {1.6f, 2.2f},
                  colour::kBlanketGreen));
  Table(room, layout::kKitchenTable - layout::kFarmhouse);
  Prop(room, "Rug", PrimitiveKind::Cube, colour::kRug,
       {{-4.0f, 0.07f, -0.5f}, {2.4f, 0.02f, 1.6f}});
  CastsShadow(Block(room, "Cupboard", colour::kWood, {{-6.5f, 1.0f, -3.6f}, {0.7f, 2.0f, 1.6f}}));
  CastsShadow(Block(room, "Dresser", colour::kWood, {{-3.2f, 0.5f, 4.4f}, {1.4f, 1.0f, 0.6f}}));
  const glm::vec2 half = layout::kHouseHalfSize;
  PaintRoom(room, {-half.x + kOuterWall, -half.y + kOuterWall},
            {layout::kPartitionX - kPartition * 0.5f, half.y - kOuterWall}, kMainRoomLook,
            {&frontDoor, nullptr, nullptr, &roomDoor});
}

void ChildrensRoom(engine::GameObject& house, const Doorway& roomDoor) {
  engine::GameObject& room = Group(house, "ChildrensRoom");
  CastsShadow(Bed(room, "SonBed", layout::kSonBed - layout::kFarmhouse, {1.1f, 1.8f},
                  colour::kBlanketBlue));
  CastsShadow(Bed(room, "DaughterBed", layout::kDaughterBed - layout::kFarmhouse, {1.1f, 1.8f},
                  colour::kBlanketPink));
  Prop(room, "Rug", PrimitiveKind::Cylinder, colour::kBlanketGreen,
       {{4.2f, 0.06f, 0.5f}, {2.2f, 0.01f, 2.2f}});
  CastsShadow(Block(room, "ToyBox", colour::kHay, {{6.3f, 0.3f, -3.8f}, {0.8f, 0.6f, 0.6f}}));
  CastsShadow(Prop(room, "Ball", PrimitiveKind::Sphere, colour::kRoofRed,
                   {{5.6f, 0.2f, -3.0f}, glm::vec3(0.4f)}));
  CastsShadow(Block(room, "Nightstand", colour::kWood, {{4.25f, 0.3f, 4.3f}, {0.6f, 0.6f, 0.5f}}));
  Prop(room, "Lamp", PrimitiveKind::Cone, colour::kHay,
       {{4.25f, 0.8f, 4.3f}, {0.35f, 0.35f, 0.35f}});
  const glm::vec2 half = layout::kHouseHalfSize;
  PaintRoom(room, {layout::kPartitionX + kPartition * 0.5f, -half.y + kOuterWall},
            {half.x - kOuterWall, half.y - kOuterWall}, kChildrensRoomLook,
            {nullptr, nullptr, &roomDoor, nullptr});
}

}  // namespace

void BuildFarmhouse(engine::GameObject& farm) {
  engine::GameObject& house = Group(farm, "Farmhouse", layout::kFarmhouse);
  const glm::vec2 half = layout::kHouseHalfSize;
  const float height = layout::kHouseWallHeight;
  const float t = kOuterWall;
  Prop(house, "Floor", PrimitiveKind::Cube, colour::kFloorBoards,
       {{0.0f, 0.03f, 0.0f}, {2.0f * half.x - 0.1f, 0.04f, 2.0f * half.y - 0.1f}});
  // Boards under the roof, so a room has a ceiling and not the underside of the tiles.
  Prop(house, "Ceiling", PrimitiveKind::Cube, kCeiling,
       {{0.0f, height - 0.02f, 0.0f}, {2.0f * (half.x - t), 0.04f, 2.0f * (half.y - t)}});

  WallSpec wall{WallSpec::Axis::X, -half.y + t * 0.5f, -half.x, half.x, height, t,
                colour::kWhiteWash};
  const Doorway frontDoor{layout::kFrontDoorX, kFrontDoorWidth, 2.3f};
  Wall(house, "FrontWall", wall, &frontDoor);
  wall.at = half.y - t * 0.5f;
  Wall(house, "BackWall", wall);
  wall.axis = WallSpec::Axis::Z;
  wall.from = -half.y + t;
  wall.to = half.y - t;
  wall.at = -half.x + t * 0.5f;
  Wall(house, "WestWall", wall);
  wall.at = half.x - t * 0.5f;
  Wall(house, "EastWall", wall);
  wall.at = layout::kPartitionX;
  wall.thickness = kPartition;
  const Doorway roomDoor{layout::kPartitionDoorZ, 1.8f, 2.2f};
  Wall(house, "Partition", wall, &roomDoor);

  GableRoof(house,
            {half, height - 0.1f, height + 1.9f, 0.6f, colour::kRoofRed, colour::kWhiteWash});
  Block(house, "Chimney", colour::kStone, {{-4.5f, 4.6f, 2.2f}, {0.7f, 1.8f, 0.7f}});

  const glm::vec3 north{0.0f, 0.0f, 1.0f};
  const glm::vec3 east{1.0f, 0.0f, 0.0f};
  Window(house, "FrontWindowWest", {-5.2f, 1.7f, -half.y}, north, kHouseWindow);
  Window(house, "FrontWindowEast", {4.0f, 1.7f, -half.y}, north, kHouseWindow);
  Window(house, "WestWindow", {-half.x, 1.7f, 1.0f}, east, kHouseWindow);
  Window(house, "EastWindow", {half.x, 1.7f, 2.0f}, -east, kHouseWindow);
  // At the back: one over the kitchen's free wall, one between the children's beds.
  Window(house, "BackWindowWest", {-1.0f, 1.7f, half.y}, -north, kHouseWindow);
  Window(house, "BackWindowEast", {4.25f, 1.8f, half.y}, -north, kHouseWindow);
  // The front door stands open against the wall, so the doorway is free.
  CastsShadow(Prop(house, "FrontDoor", PrimitiveKind::Cube, colour::kDarkWood,
                   {{layout::kFrontDoorX - kFrontDoorWidth * 0.5f, 1.15f, -half.y - 0.8f},
                    {0.08f, 2.3f, 1.6f}}));
  Prop(house, "Step", PrimitiveKind::Cube, colour::kStone,
       {{layout::kFrontDoorX, 0.05f, -half.y - 0.6f}, {kFrontDoorWidth + 0.4f, 0.1f, 1.0f}});
  Prop(house, "Porch", PrimitiveKind::Cube, colour::kRoofRed,
       {{layout::kFrontDoorX, 2.7f, -half.y - 0.7f}, {2.6f, 0.12f, 1.4f}, {-12.0f, 0.0f, 0.0f}});

  MainRoom(house, frontDoor, roomDoor);
  ChildrensRoom(house, roomDoor);
}

}  // namespace content::gameplay
