#include "content/gameplay/Farm.h"

#include <array>
#include <cmath>

#include "content/gameplay/Buildings.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Horizon.h"
#include "content/gameplay/Props.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;
namespace colour = palette;

constexpr glm::vec4 kCabbageHead{0.5f, 0.74f, 0.36f, 1.0f};

void Ground(engine::GameObject& farm) {
  engine::GameObject& ground = Group(farm, "Ground");
  // Solid only inside the fence, where the player can go: the walkable area (and the navigation
  // mesh built over it) stays no larger than it needs to be.
  auto& solid = ground.AddComponent<engine::BoxCollider>();
  const float walkable = 2.0f * layout::kFenceHalfSize + 4.0f;
  solid.size = {walkable, 1.0f, walkable};
  solid.center = {0.0f, -0.5f, 0.0f};
  // Out to where the haze has swallowed it, so the land fades into the sky with no edge.
  Prop(ground, "Grass", PrimitiveKind::Plane, colour::kGrass, {{}, {40.0f, 1.0f, 40.0f}});
  // Paths from the farmhouse door to the yard, the barn, the coop and the field.
  const glm::vec3 door = layout::kFarmhouse + glm::vec3(layout::kFrontDoorX, 0.0f, -5.5f);
  const std::array<glm::vec3, 4> ends = {
      glm::vec3(-2.5f, 0.0f, 8.0f), layout::kBarn + glm::vec3(7.5f, 0.0f, 0.0f),
      layout::kCoop + glm::vec3(-5.0f, 0.0f, 0.0f), layout::kField + glm::vec3(0.0f, 0.0f, 9.0f)};
  glm::vec3 from = door;
  for (size_t i = 0; i < ends.size(); ++i) {
    const glm::vec3 to = ends[i];
    const glm::vec3 span = to - from;
    // Each path a little above the one before, and all of them above the meadow: flat layers
    // only centimetres apart keep the depth test from fighting over them at a distance.
    Place place{(from + to) * 0.5f + glm::vec3(0.0f, 0.05f + 0.015f * i, 0.0f),
                {0.22f, 1.0f, (glm::length(span) + 2.2f) * 0.1f},
                {0.0f, glm::degrees(std::atan2(span.x, span.z)), 0.0f}};
    // Flat planes: a strip with sides a centimetre high shows as a dotted seam at a distance.
    Prop(ground, "Path" + std::to_string(i + 1), PrimitiveKind::Plane, colour::kPath, place);
    if (i == 0) from = ends[0];  // the other paths start in the yard
  }
}

// A square fence of posts and two rails around the farm; an unseen wall keeps the player in.
void Fence(engine::GameObject& farm) {
  engine::GameObject& fence = Group(farm, "Fence");
  const float half = layout::kFenceHalfSize;
  const float spacing = 6.0f;
  int post = 0;
  for (int side = 0; side < 4; ++side) {
    engine::GameObject& line =
        Group(fence, "FenceSide" + std::to_string(side + 1), {}, 90.0f * static_cast<float>(side));
    // Local +x runs along the side; the side stands at local z = half.
    const int posts = static_cast<int>(2.0f * half / spacing);
    for (int i = 0; i <= posts; ++i)
      CastsShadow(Prop(line, "Post" + std::to_string(++post), PrimitiveKind::Cube,
                       colour::kDarkWood, {{-half + i * spacing, 0.6f, half}, {0.2f, 1.2f, 0.2f}}));
    // The posts' shadows stand for the fence's: a band under rails this long is too dear.
    for (float y : {0.5f, 0.95f})
      Prop(line, y < 0.7f ? "LowRail" : "HighRail", PrimitiveKind::Cube, colour::kWood,
           {{0.0f, y, half}, {2.0f * half, 0.12f, 0.08f}});
    Barrier(line, "Barrier", {{0.0f, 1.0f, half}, {2.0f * half, 2.0f, 0.3f}});
  }
}

void RoundTree(engine::GameObject& trees, const std::string& name, glm::vec3 at, float size) {
  engine::GameObject& tree = Group(trees, name, at);
  Block(tree, "Trunk", colour::kDarkWood,
        {{0.0f, 1.1f * size, 0.0f}, {0.45f * size, 2.2f * size, 0.45f * size}});
  CastsShadow(Prop(tree, "Crown", PrimitiveKind::Sphere, colour::kLeaves,
                   {{0.0f, 3.0f * size, 0.0f}, glm::vec3(2.8f * size)}));
  Prop(tree, "CrownTop", PrimitiveKind::Sphere, colour::kMeadow,
       {{0.4f * size, 3.9f * size, 0.2f * size}, glm::vec3(1.6f * size)});
}

void PineTree(engine::GameObject& trees, const std::string& name, glm::vec3 at, float size) {
  engine::GameObject& tree = Group(trees, name, at);
  Block(tree, "Trunk", colour::kDarkWood,
        {{0.0f, 0.8f * size, 0.0f}, {0.4f * size, 1.6f * size, 0.4f * size}});
  CastsShadow(Prop(tree, "Lower", PrimitiveKind::Cone, colour::kPineLeaves,
                   {{0.0f, 2.4f * size, 0.0f}, {2.8f * size, 2.6f * size, 2.8f * size}}));
  Prop(tree, "Upper", PrimitiveKind::Cone, colour::kPineLeaves,
       {{0.0f, 3.8f * size, 0.0f}, {2.0f * size, 2.0f * size, 2.0f * size}});
}

void Trees(engine::GameObject& farm) {
  engine::GameObject& trees = Group(farm, "Trees");
  struct Spot {
    glm::vec3 at;
    float size;
    bool pine;
  };
  const std::array<Spot, 22> spots = {{
      {{-12.0f, 0.0f, 34.0f}, 1.2f, false}, {{14.0f, 0.0f, 33.0f}, 1.0f, false},
      {{-36.0f, 0.0f, 30.0f}, 1.3f, true},  {{-30.0f, 0.0f, 38.0f}, 1.1f, true},
      {{36.0f, 0.0f, 34.0f}, 1.2f, true},   {{28.0f, 0.0f, 40.0f}, 1.0f, false},
      {{-40.0f, 0.0f, -8.0f}, 1.1f, false}, {{-38.0f, 0.0f, 14.0f}, 1.2f, true},
      {{40.0f, 0.0f, 18.0f}, 1.0f, false},  {{-8.0f, 0.0f, -38.0f}, 1.2f, true},
      {{24.0f, 0.0f, -42.0f}, 1.0f, true},  {{-32.0f, 0.0f, -38.0f}, 1.3f, false},
      {{6.0f, 0.0f, 40.0f}, 0.9f, false},   {{-22.0f, 0.0f, 24.0f}, 1.0f, false},
      {{12.0f, 0.0f, 2.0f}, 0.8f, false},   {{-14.0f, 0.0f, -12.0f}, 0.9f, true},
      {{54.0f, 0.0f, -10.0f}, 1.4f, true},  {{56.0f, 0.0f, 10.0f}, 1.5f, true},
      {{-55.0f, 0.0f, 0.0f}, 1.4f, true},   {{0.0f, 0.0f, -56.0f}, 1.5f, true},
      {{-50.0f, 0.0f, 48.0f}, 1.3f, false}, {{50.0f, 0.0f, -52.0f}, 1.5f, true},
  }};
  int n = 0;
  for (const Spot& s : spots) {
    const std::string name = "Tree" + std::to_string(++n);
    s.pine ? PineTree(trees, name, s.at, s.size) : RoundTree(trees, name, s.at, s.size);
  }
}

// Rows of cabbages on the east end of the field, clear of the crop level's lanes and of the
// sprinklers, so the field is a field on every level. Only looks: the player walks through.
void Cabbages(engine::GameObject& field, glm::vec2 half) {
  engine::GameObject& patch = Group(field, "CabbagePatch", {half.x - 3.0f, 0.0f, 0.0f});
  int n = 0;
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 7; ++row) {
      const glm::vec3 at{-1.6f + 1.6f * column, 0.0f, -6.0f + 2.0f * row};
      const float size = 0.85f + 0.15f * static_cast<float>((column * 7 + row * 3) % 4) / 3.0f;
      engine::GameObject& cabbage =
          Prop(patch, "Cabbage" + std::to_string(++n), PrimitiveKind::Sphere, kCabbageHead,
               {at + glm::vec3(0.0f, 0.22f * size, 0.0f), glm::vec3(0.75f, 0.5f, 0.75f) * size});
      // Smooth: rounder, and a shared-vertex sphere is a fifth of the faceted one's vertices.
      cabbage.GetComponent<engine::MeshRenderer>()->shading = engine::Shading::Smooth;
      CastsShadow(cabbage);
    }
}

// Ploughed soil with furrows; the crops that are cut belong to the level that cuts them.
void Field(engine::GameObject& farm) {
  engine::GameObject& field = Group(farm, "Field", layout::kField);
  const glm::vec2 half = layout::kFieldHalfSize;
  Prop(field, "Soil", PrimitiveKind::Cube, colour::kSoil,
       {{0.0f, 0.02f, 0.0f}, {2 * half.x, 0.04f, 2 * half.y}});
  const int furrows = 8;
  for (int i = 0; i < furrows; ++i) {
    const float z = -half.y + (i + 0.5f) * (2 * half.y / furrows);
    Prop(field, "Furrow" + std::to_string(i + 1), PrimitiveKind::Cube, colour::kDarkSoil,
         {{0.0f, 0.06f, z}, {2 * half.x - 1.0f, 0.06f, 0.5f}});
  }
  Cabbages(field, half);
  engine::GameObject& scarecrow = Group(field, "Scarecrow", {half.x + 1.5f, 0.0f, half.y - 1.5f});
  Block(scarecrow, "Pole", colour::kWood, {{0.0f, 1.0f, 0.0f}, {0.12f, 2.0f, 0.12f}});
  Prop(scarecrow, "Arms", PrimitiveKind::Cube, colour::kWood,
       {{0.0f, 1.5f, 0.0f}, {1.6f, 0.1f, 0.1f}});
  CastsShadow(Prop(scarecrow, "Shirt", PrimitiveKind::Cube, colour::kBlanketBlue,
                   {{0.0f, 1.35f, 0.0f}, {0.6f, 0.6f, 0.3f}}));
  Prop(scarecrow, "Head", PrimitiveKind::Sphere, colour::kStraw,
       {{0.0f, 2.05f, 0.0f}, glm::vec3(0.4f)});
  Prop(scarecrow, "Hat", PrimitiveKind::Cone, colour::kDarkWood,
       {{0.0f, 2.35f, 0.0f}, {0.6f, 0.35f, 0.6f}});
}

void Pond(engine::GameObject& farm) {
  engine::GameObject& pond = Group(farm, "Pond", layout::kPond);
  Prop(pond, "Bank", PrimitiveKind::Cylinder, colour::kPath,
       {{0.0f, 0.015f, 0.0f}, {15.0f, 0.015f, 10.0f}});
  Prop(pond, "Water", PrimitiveKind::Cylinder, colour::kWater,
       {{0.0f, 0.04f, 0.0f}, {13.0f, 0.02f, 8.5f}});
  for (int i = 0; i < 10; ++i) {
    const float a = static_cast<float>(i) * 0.628f;
    const glm::vec3 at{std::cos(a) * 7.2f, 0.1f, std::sin(a) * 4.9f};
    Prop(pond, "Stone" + std::to_string(i + 1), PrimitiveKind::Sphere, colour::kStone,
         {at, {0.8f + 0.1f * (i % 3), 0.35f, 0.6f}, {0.0f, 37.0f * i, 0.0f}});
  }
  for (int i = 0; i < 6; ++i)
    Prop(pond, "Reed" + std::to_string(i + 1), PrimitiveKind::Cylinder, colour::kPineLeaves,
         {{-5.0f + 0.35f * i, 0.5f, 3.2f + 0.2f * (i % 2)}, {0.06f, 0.5f + 0.1f * (i % 3), 0.06f}});
  engine::GameObject& dock = Group(pond, "Dock", {5.0f, 0.0f, -2.0f}, 30.0f);
  Block(dock, "Boards", colour::kWood, {{0.0f, 0.18f, 0.0f}, {1.4f, 0.1f, 3.0f}});
  // Water is not for walking into.
  Barrier(pond, "Edge", {{0.0f, 0.5f, 0.0f}, {11.0f, 1.0f, 6.5f}});
}

void Well(engine::GameObject& farm) {
  engine::GameObject& well = Group(farm, "Well", layout::kWell);
  CastsShadow(Block(well, "Wall", colour::kStone, {{0.0f, 0.45f, 0.0f}, {1.6f, 0.9f, 1.6f}}));
  Prop(well, "Water", PrimitiveKind::Cylinder, colour::kWater,
       {{0.0f, 0.91f, 0.0f}, {1.2f, 0.01f, 1.2f}});
  for (int s : {-1, 1})
    Prop(well, s < 0 ? "PostWest" : "PostEast", PrimitiveKind::Cube, colour::kDarkWood,
         {{s * 0.75f, 1.4f, 0.0f}, {0.12f, 1.9f, 0.12f}});
  Prop(well, "RoofWest", PrimitiveKind::Cube, colour::kRoofRed,
       {{-0.45f, 2.45f, 0.0f}, {1.1f, 0.08f, 1.8f}, {0.0f, 0.0f, 30.0f}});
  Prop(well, "RoofEast", PrimitiveKind::Cube, colour::kRoofRed,
       {{0.45f, 2.45f, 0.0f}, {1.1f, 0.08f, 1.8f}, {0.0f, 0.0f, -30.0f}});
  Prop(well, "Bucket", PrimitiveKind::Cylinder, colour::kMetal,
       {{0.0f, 1.6f, 0.0f}, {0.3f, 0.15f, 0.3f}});
}

// Greener grass with a water trough, where the cow grazes and the wolf comes from the woods.
void Pasture(engine::GameObject& farm) {
  engine::GameObject& pasture = Group(farm, "Pasture", layout::kPasture);
  Prop(pasture, "Meadow", PrimitiveKind::Plane, colour::kMeadow,
       {{0.0f, 0.02f, 0.0f}, {2.0f, 1.0f, 3.0f}});
  CastsShadow(
      Block(pasture, "Trough", colour::kDarkWood, {{-6.0f, 0.3f, 8.0f}, {2.4f, 0.6f, 0.8f}}));
  Prop(pasture, "TroughWater", PrimitiveKind::Cube, colour::kWater,
       {{-6.0f, 0.61f, 8.0f}, {2.2f, 0.02f, 0.6f}});
  for (int i = 0; i < 5; ++i)
    CastsShadow(Prop(pasture, "Bush" + std::to_string(i + 1), PrimitiveKind::Sphere,
                     colour::kLeaves,
                     {{8.0f - 1.3f * i, 0.5f, -13.0f + 0.6f * (i % 2)}, {1.6f, 1.1f, 1.4f}}));
}

void Sun(engine::GameObject& farm) {
  engine::GameObject& sun = Group(farm, "Sun");
  sun.transform().setLocalEulerAngles({50.0f, -30.0f, 0.0f});
  auto& light = sun.AddComponent<engine::Light>();
  light.color = {1.0f, 0.95f, 0.85f};
  light.ambientColor = {0.5f, 0.52f, 0.56f};
}

}  // namespace

engine::GameObject& BuildFarm(engine::Scene& scene) {
  engine::GameObject& farm = scene.Create("Farm");
  Sun(farm);
  Ground(farm);
  BuildHorizon(farm);
  Fence(farm);
  Trees(farm);
  Field(farm);
  Pond(farm);
  Well(farm);
  Pasture(farm);
  BuildFarmhouse(farm);
  BuildBarn(farm);
  BuildChickenCoop(farm);
  return farm;
}

}  // namespace content::gameplay
