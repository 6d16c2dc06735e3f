#include "content/gameplay/Walls.h"

#include <cmath>

#include "content/gameplay/Props.h"

namespace content::gameplay {
namespace {

// One solid run of the wall between two points along it, from `bottom` to `top`.
void Piece(engine::GameObject& building, const std::string& name, const WallSpec& wall, float from,
           float to, float bottom, float top) {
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
  Block(building, name, wall.colour, place);
}

}  // namespace

void Wall(engine::GameObject& building, const std::string& name, const WallSpec& wall,
          const Doorway* door) {
  if (!door) {
    Piece(building, name, wall, wall.from, wall.to, 0.0f, wall.height);
    return;
  }
  const float gapFrom = door->centre - door->width * 0.5f;
  const float gapTo = door->centre + door->width * 0.5f;
  Piece(building, name + "A", wall, wall.from, gapFrom, 0.0f, wall.height);
  Piece(building, name + "B", wall, gapTo, wall.to, 0.0f, wall.height);
  Piece(building, name + "Lintel", wall, gapFrom, gapTo, door->height, wall.height);
}

void GableRoof(engine::GameObject& building, const RoofSpec& roof) {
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
