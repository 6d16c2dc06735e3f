/*
 * Lays out the things of the yard-sweeping errand: a broom, a dustpan and five heaps of dirt.
 * BuildSweepTheYard adds them to the site it is handed and keeps nothing itself. Patch makes one
 * heap for each entry of kPatches, so that table alone decides how many heaps there are and where
 * they lie.
 */
#include <array>
#include <string>

#include "content/gameplay/ErrandParts.h"
#include "content/gameplay/Errands.h"
#include "content/gameplay/Pickable.h"
#include "content/gameplay/Props.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;
namespace colour = palette;

constexpr glm::vec4 kDirt{0.45f, 0.32f, 0.2f, 1.0f};
constexpr glm::vec4 kLeaf{0.7f, 0.5f, 0.15f, 1.0f};

// Spread over the yard between the porch and the well.
const std::array<glm::vec3, 5> kPatches = {
    glm::vec3{-5.5f, 0.0f, 11.0f}, glm::vec3{-1.0f, 0.0f, 10.0f}, glm::vec3{3.0f, 0.0f, 12.5f},
    glm::vec3{2.0f, 0.0f, 7.0f}, glm::vec3{-4.0f, 0.0f, 6.5f}};

void Patch(ErrandSite& site, int n, glm::vec3 at) {
  // A trigger: swept over, never tripped on.
  engine::GameObject& dirt = ZoneObject(site, "Dirt" + std::to_string(n), at, {1.2f, 0.4f, 1.2f});
  // The heaps share this tag and differ in name, so code can ask for any dirt or for one certain
  // heap.
  dirt.tag = "Dirt";
  Prop(dirt, "Heap", PrimitiveKind::Sphere, kDirt, {{0.0f, 0.03f, 0.0f}, {1.1f, 0.08f, 0.9f}});
  Prop(dirt, "Clod", PrimitiveKind::Sphere, colour::kDarkSoil,
       {{0.25f, 0.07f, -0.1f}, {0.3f, 0.12f, 0.25f}});
  Prop(dirt, "Leaf", PrimitiveKind::Cube, kLeaf,
       {{-0.3f, 0.08f, 0.2f}, {0.18f, 0.01f, 0.1f}, {0.0f, 35.0f, 0.0f}});
}

}  // namespace

void BuildSweepTheYard(ErrandSite& site) {
  engine::GameObject& broom = LevelItem(site, "Broom", {-4.0f, 0.0f, 14.5f});
  Prop(broom, "Handle", PrimitiveKind::Cylinder, colour::kWood,
       {{0.0f, 0.75f, 0.0f}, {0.06f, 0.6f, 0.06f}, {0.0f, 0.0f, 12.0f}});
  // Tilted by the same 12 degrees as the handle; turn the two parts together.
  CastsShadow(Prop(broom, "Bristles", PrimitiveKind::Cube, colour::kHay,
                   {{-0.14f, 0.16f, 0.0f}, {0.4f, 0.32f, 0.14f}, {0.0f, 0.0f, 12.0f}}));
  engine::GameObject& pan = LevelItem(site, "Dustpan", {1.5f, 0.0f, 15.0f});
  CastsShadow(Prop(pan, "Tray", PrimitiveKind::Cube, colour::kMetal,
                   {{0.0f, 0.05f, 0.0f}, {0.4f, 0.06f, 0.35f}}));
  Prop(pan, "Back", PrimitiveKind::Cube, colour::kMetal,
       {{0.0f, 0.14f, 0.17f}, {0.4f, 0.2f, 0.03f}});
  Prop(pan, "Handle", PrimitiveKind::Cylinder, colour::kRoofRed,
       {{0.0f, 0.2f, 0.3f}, {0.04f, 0.12f, 0.04f}, {60.0f, 0.0f, 0.0f}});
  int n = 0;
  // Counting up before the call starts the names at 1: the first patch is Dirt1, the fifth Dirt5,
  // as the errands test looks them up.
  for (const glm::vec3& at : kPatches) Patch(site, ++n, at);
}

}  // namespace content::gameplay
