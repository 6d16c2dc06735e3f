/*
 * Turns short descriptions of walls, rooms, windows and roofs into stretched cubes. Wall splits a
 * run round its doorway and Piece makes each cube, either solid or only drawn. PaintRoom sends
 * thin layers through the same Wall, so the paint leaves the same gap as the wall when both are
 * given the same doorway. Window shares kLiningDepth with the paint in order to stand in front of
 * it, while GableRoof works from its own measures.
 */
#include "content/gameplay/Walls.h"

#include <algorithm>
#include <cmath>

#include "content/gameplay/Props.h"

namespace content::gameplay {
namespace {

// One solid run of the wall between two points along it, from `bottom` to `top`.
void Piece(engine::GameObject& building, const std::string& name, const WallSpec& wall, float from,
           float to, float bottom, float top) {
  // Drops empty and negative pieces, which callers rely on: a doorway at the end of a wall leaves
  // nothing on one side, and panelling 1.0 high under a 2.3 doorway would give a lintel of -1.3.
  if (to - from <= 0.01f || top - bottom <= 0.01f) return;
  const float middle = (from + to) * 0.5f;
  const float length = to - from;
  const float height = top - bottom;
  const float y = (bottom + top) * 0.5f;
  const bool alongX = wall.axis == WallSpec::Axis::X;
  Place place;
  place.position = alongX ? glm::vec3(middle, y, wall.at) : glm::vec3(wall.at, y, middle);
  place.scale = alongX ? glm::vec3(length, height, wall.thickness)
                       : glm::vec3(wall.thickness, height, length);
  if (!wall.solid) {
    Prop(building, name, engine::PrimitiveKind::Cube, wall.colour, place);
    return;
  }
  engine::GameObject& block = Block(building, name, wall.colour, place);
  // Only pieces that start at the ground cast a shadow, so a lintel over a doorway does not.
  if (bottom <= 0.0f) CastsShadow(block);
}

constexpr float kLiningDepth = 0.02f;  // the rooms' paint stands this far off the walls
// Brighter than a colour: seen from a room, the pane is the day outside.
constexpr glm::vec4 kDaylight{1.25f, 1.45f, 1.65f, 1.0f};

// One inner face of a room: along x at z = `at` or along z at x = `at`; `inward` (+1 or -1) is
// the side the room is on.
struct RoomSide {
  WallSpec::Axis axis;
  float at;
  float from;
  float to;
  float inward;
  const Doorway* door;
};

void Paint(engine::GameObject& room, const std::string& name, const RoomSide& side,
           const RoomLook& look) {
  const auto layer = [&](const std::string& part, float depth, float base, float top,
                         glm::vec4 colour) {
    // The values follow WallSpec's order of fields, so a new field there must not shift them. Half
    // the depth is added towards the room, which puts the layer's back on the wall's face and its
    // whole thickness inside.
    WallSpec paint{side.axis, side.at + side.inward * depth * 0.5f,
                   side.from, side.to,
                   top,       depth,
                   colour,    false,
                   base};
    Wall(room, name + part, paint, side.door);
  };
  layer("Paint", kLiningDepth, look.railHeight, look.height, look.wall);
  layer("Panelling", kLiningDepth + 0.01f, 0.0f, look.railHeight, look.panelling);
  // The rail is the thickest layer, 0.05 against 0.03 and 0.02, and reaches 0.04 above and below
  // railHeight, so it covers the seam between panelling and paint.
  layer("Rail", kLiningDepth + 0.03f, look.railHeight - 0.04f, look.railHeight + 0.04f,
        palette::kTrim);
}

}  // namespace

void PaintRoom(engine::GameObject& room, glm::vec2 min, glm::vec2 max, const RoomLook& look,
               RoomDoors doors) {
  using Axis = WallSpec::Axis;
  // The corners' y is z in the building. Walls at the low end face +1 and those at the high end
  // -1; with a wrong sign the paint would be buried in the wall.
  Paint(room, "FrontWall", {Axis::X, min.y, min.x, max.x, 1.0f, doors.front}, look);
  Paint(room, "BackWall", {Axis::X, max.y, min.x, max.x, -1.0f, doors.back}, look);
  Paint(room, "WestWall", {Axis::Z, min.x, min.y, max.y, 1.0f, doors.west}, look);
  Paint(room, "EastWall", {Axis::Z, max.x, min.y, max.y, -1.0f, doors.east}, look);
}

void Window(engine::GameObject& building, const std::string& name, glm::vec3 at, glm::vec3 inward,
            const WindowLook& look) {
  using engine::PrimitiveKind;
  // One component decides the direction, and the offsets below are multiplied by `inward`, so it
  // must be a unit vector along x or z.
  const bool facesX = inward.x != 0.0f;
  const auto box = [facesX](glm::vec2 size, float depth) {
    return facesX ? glm::vec3(depth, size.y, size.x) : glm::vec3(size.x, size.y, depth);
  };
  const glm::vec2 frame = look.pane + glm::vec2(0.2f);
  const glm::vec3 along = facesX ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
  Prop(building, name + "Frame", PrimitiveKind::Cube, palette::kTrim, {at, box(frame, 0.04f)});
  // Moved outwards, the pane reaches 0.05 beyond the wall's face and the frame only 0.02, so the
  // pane is not hidden by the frame behind it.
  Prop(building, name, PrimitiveKind::Cube, palette::kWindow,
       {at - inward * 0.02f, box(look.pane, 0.06f)});
  // The surface of the room's paint, 0.32 in from the outer face for a wall of 0.3. From here the
  // frame fills 0 to 0.04 and the pane 0.04 to 0.05; the curtains hang in front from 0.055.
  const glm::vec3 inside = at + inward * (look.wallThickness + kLiningDepth);
  Prop(building, name + "InnerFrame", PrimitiveKind::Cube, palette::kTrim,
       {inside + inward * 0.02f, box(frame, 0.04f)});
  Prop(building, name + "InnerPane", PrimitiveKind::Cube, kDaylight,
       {inside + inward * 0.045f, box(look.pane, 0.01f)});
  Prop(building, name + "Sill", PrimitiveKind::Cube, palette::kTrim,
       {inside + inward * 0.08f - glm::vec3(0.0f, 0.5f * frame.y + 0.04f, 0.0f),
        box({frame.x + 0.2f, 0.06f}, 0.16f)});
  if (look.curtain.a <= 0.0f) return;
  // For a pane 1.3 wide the frame ends at 0.75 and a curtain covers 0.71 to 1.01, so it overlaps
  // the frame but leaves the pane clear.
  for (int side : {-1, 1})
    Prop(building, name + (side < 0 ? "CurtainLeft" : "CurtainRight"), PrimitiveKind::Cube,
         look.curtain,
         {inside + inward * 0.07f + along * (side * (0.5f * frame.x + 0.11f)) +
              glm::vec3(0.0f, 0.1f, 0.0f),
          box({0.3f, frame.y + 0.1f}, 0.03f)});
}

void Wall(engine::GameObject& building, const std::string& name, const WallSpec& wall,
          const Doorway* door) {
  if (!door) {
    Piece(building, name, wall, wall.from, wall.to, wall.base, wall.height);
    return;
  }
  // A doorway 2 wide at centre 0 in a wall from -5 to 5 gives A from -5 to -1 and B from 1 to 5.
  // The lintel starts at the wall's base if that is higher than the door, so a layer never reaches
  // below its own base.
  const float gapFrom = door->centre - door->width * 0.5f;
  const float gapTo = door->centre + door->width * 0.5f;
  Piece(building, name + "A", wall, wall.from, gapFrom, wall.base, wall.height);
  Piece(building, name + "B", wall, gapTo, wall.to, wall.base, wall.height);
  Piece(building, name + "Lintel", wall, gapFrom, gapTo, std::max(door->height, wall.base),
        wall.height);
}

void GableRoof(engine::GameObject& building, const RoofSpec& roof) {
  // The overhang counts in the run, so the slope comes down to eaveHeight at the roof's edge, not
  // at the wall. With the default measures a rise of 2 over 4.5 gives a slab 4.92 long at about 24
  // degrees.
  const float rise = roof.ridgeHeight - roof.eaveHeight;
  const float run = roof.halfSize.y + roof.overhang;
  const float slope = std::sqrt(rise * rise + run * run);
  const float pitch = glm::degrees(std::atan2(rise, run));
  const float width = 2.0f * (roof.halfSize.x + roof.overhang);
  const float slab = 0.22f;
  // Each slab leans from its eave up to the ridge.
  for (int side : {-1, 1}) {
    Place place;
    place.position = {0.0f, roof.eaveHeight + rise * 0.5f + slab * 0.5f, side * run * 0.5f};
    place.scale = {width, slab, slope};
    place.euler = {side * pitch, 0.0f, 0.0f};
    Prop(building, side < 0 ? "RoofFront" : "RoofBack", engine::PrimitiveKind::Cube,
         roof.roofColour, place);
  }
  // A gable is a square turned 45 degrees inside a group squashed to the roof's slope, so its
  // upper half is the triangle under the roof; the lower half hides in the wall below.
  const float halfBase = roof.halfSize.y;
  // This side makes half the diagonal equal to halfBase: 5.66 for 4. Turned, the square reaches 4
  // up, and the group's y scale of 2 / 4 brings that down to the rise of 2. The squash has to be
  // on the group, because the cube's own scale acts before its turn.
  const float side = halfBase * std::sqrt(2.0f);
  for (int end : {-1, 1}) {
    engine::GameObject& gable = Group(building, end < 0 ? "GableWest" : "GableEast",
                                      {end * (roof.halfSize.x - 0.15f), roof.eaveHeight, 0.0f});
    gable.transform().localScale = {1.0f, rise / halfBase, 1.0f};
    Place place;
    place.scale = {0.26f, side, side};
    place.euler = {45.0f, 0.0f, 0.0f};
    Prop(gable, "Triangle", engine::PrimitiveKind::Cube, roof.gableColour, place);
  }
}

}  // namespace content::gameplay
