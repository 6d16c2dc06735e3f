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

// A wall along x (at z = `at`) from x = `from` to x = `to`, or along z (at x = `at`).
// Every solid piece blocks the way; above a doorway a lintel closes the wall up to its height.
struct WallSpec {
  enum class Axis { X, Z } axis = Axis::X;
  float at = 0.0f;
  float from = 0.0f;
  float to = 1.0f;
  float height = 3.0f;
  float thickness = 0.3f;
  glm::vec4 colour{1.0f};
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

}  // namespace content::gameplay
