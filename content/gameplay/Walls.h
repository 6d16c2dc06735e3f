#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/GameObject.h"

// Straight walls and pitched roofs for the buildings, in the building's own coordinates.
namespace content::gameplay {

// A doorway cut into a wall: its centre along the wall, its width and its height.
struct Doorway {
  float centre = 0.0f;
  float width = 2.0f;
  float height = 2.3f;
};

// A wall along x (at z = `at`) from x = `from` to x = `to`, or along z (at x = `at`), from
// `base` up to `height`. A solid wall blocks the way and casts a shadow at its foot; one that is
// not solid is paint: a lining in front of a wall, which lets everything through. Above a
// doorway a lintel closes the wall up to its height.
struct WallSpec {
  enum class Axis { X, Z } axis = Axis::X;
  float at = 0.0f;
  float from = 0.0f;
  float to = 1.0f;
  float height = 3.0f;
  float thickness = 0.3f;
  glm::vec4 colour{1.0f};
  bool solid = true;
  float base = 0.0f;
};
void Wall(engine::GameObject& building, const std::string& name, const WallSpec& wall,
          const Doorway* door = nullptr);

// A roof with its ridge along x over a building halfSize.x by halfSize.y (x, z), from the eaves
// at `eaveHeight` up to `ridgeHeight`, overhanging by `overhang`; the two gable ends in the
// wall colour close the triangles.
struct RoofSpec {
  glm::vec2 halfSize{5.0f, 4.0f};
  float eaveHeight = 3.0f;
  float ridgeHeight = 5.0f;
  float overhang = 0.5f;
  glm::vec4 roofColour{1.0f};
  glm::vec4 gableColour{1.0f};
};
void GableRoof(engine::GameObject& building, const RoofSpec& roof);

// Paint on the inside of a room's walls: panelling up to a white rail, a tone above it up to
// `height`. It is no wall: it blocks nothing and casts no shadow.
struct RoomLook {
  glm::vec4 wall{1.0f};
  glm::vec4 panelling{1.0f};
  float railHeight = 1.0f;
  float height = 3.0f;
};
// The doorways in a room's front (-z), back (+z), west (-x) and east (+x) sides.
struct RoomDoors {
  const Doorway* front = nullptr;
  const Doorway* back = nullptr;
  const Doorway* west = nullptr;
  const Doorway* east = nullptr;
};
// Paints the room between `min` and `max` (its walls' inner faces in x and z), doorways left open.
void PaintRoom(engine::GameObject& room, glm::vec2 min, glm::vec2 max, const RoomLook& look,
               RoomDoors doors = {});

// A window through an outer wall of this thickness: outside a frame and a pane; inside, in front
// of the room's paint, a frame, a pane of daylight, a sill and a curtain at each side (none when
// the curtain's alpha is 0).
struct WindowLook {
  float wallThickness = 0.3f;
  glm::vec2 pane{1.3f, 1.0f};
  glm::vec4 curtain{0.0f};
};
// `at` is the window's centre on the wall's outer face; `inward` points into the building along
// x or z.
void Window(engine::GameObject& building, const std::string& name, glm::vec3 at, glm::vec3 inward,
            const WindowLook& look);

}  // namespace content::gameplay
