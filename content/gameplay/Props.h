#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/RenderFrame.h"

// The few words the farm is built with: a grouping object, a coloured primitive, and a primitive
// the player cannot walk through. Positions are local to the parent; angles are degrees.
namespace content::gameplay {

struct Place {
  glm::vec3 position{0.0f};
  glm::vec3 scale{1.0f};
  glm::vec3 euler{0.0f};
};

// An empty object that holds others (a building, a group of trees).
engine::GameObject& Group(engine::GameObject& parent, const std::string& name,
                          glm::vec3 position = glm::vec3(0.0f), float yawDegrees = 0.0f);

// A unit primitive (sizes in RenderFrame.h) stretched by the place's scale, in a flat colour.
engine::GameObject& Prop(engine::GameObject& parent, const std::string& name,
                         engine::PrimitiveKind kind, glm::vec4 colour, Place place);

// A cube that also blocks the way: a box collider of the cube's own size.
engine::GameObject& Block(engine::GameObject& parent, const std::string& name, glm::vec4 colour,
                          Place place);

// An unseen box that blocks the way (a fence line, the edge of the pond).
// Marks a prop as casting a soft shadow on the ground or floor under it.
engine::GameObject& CastsShadow(engine::GameObject& prop);

engine::GameObject& Barrier(engine::GameObject& parent, const std::string& name, Place place);

// Colours of the farm, flat and friendly.
namespace palette {
inline constexpr glm::vec4 kGrass{0.47f, 0.72f, 0.33f, 1.0f};
inline constexpr glm::vec4 kMeadow{0.56f, 0.78f, 0.38f, 1.0f};
inline constexpr glm::vec4 kPath{0.80f, 0.68f, 0.48f, 1.0f};
inline constexpr glm::vec4 kSoil{0.50f, 0.34f, 0.22f, 1.0f};
inline constexpr glm::vec4 kDarkSoil{0.40f, 0.26f, 0.16f, 1.0f};
inline constexpr glm::vec4 kWood{0.62f, 0.44f, 0.27f, 1.0f};
inline constexpr glm::vec4 kDarkWood{0.42f, 0.28f, 0.17f, 1.0f};
inline constexpr glm::vec4 kWhiteWash{0.95f, 0.92f, 0.84f, 1.0f};
inline constexpr glm::vec4 kRoofRed{0.72f, 0.24f, 0.2f, 1.0f};
inline constexpr glm::vec4 kBarnRed{0.75f, 0.2f, 0.17f, 1.0f};
inline constexpr glm::vec4 kTrim{0.97f, 0.97f, 0.95f, 1.0f};
inline constexpr glm::vec4 kWindow{0.55f, 0.78f, 0.92f, 1.0f};
inline constexpr glm::vec4 kStone{0.62f, 0.62f, 0.6f, 1.0f};
inline constexpr glm::vec4 kWater{0.3f, 0.6f, 0.86f, 0.85f};
inline constexpr glm::vec4 kLeaves{0.28f, 0.58f, 0.28f, 1.0f};
inline constexpr glm::vec4 kPineLeaves{0.2f, 0.48f, 0.3f, 1.0f};
inline constexpr glm::vec4 kHay{0.93f, 0.8f, 0.4f, 1.0f};
inline constexpr glm::vec4 kStraw{0.88f, 0.76f, 0.42f, 1.0f};
inline constexpr glm::vec4 kBlanketBlue{0.35f, 0.55f, 0.85f, 1.0f};
inline constexpr glm::vec4 kBlanketPink{0.92f, 0.5f, 0.62f, 1.0f};
inline constexpr glm::vec4 kBlanketGreen{0.45f, 0.7f, 0.45f, 1.0f};
inline constexpr glm::vec4 kPillow{0.98f, 0.98f, 0.96f, 1.0f};
inline constexpr glm::vec4 kFloorBoards{0.74f, 0.56f, 0.36f, 1.0f};
inline constexpr glm::vec4 kRug{0.8f, 0.35f, 0.3f, 1.0f};
inline constexpr glm::vec4 kMetal{0.55f, 0.58f, 0.62f, 1.0f};
inline constexpr glm::vec4 kEggShell{0.97f, 0.93f, 0.82f, 1.0f};
inline constexpr glm::vec4 kWicker{0.7f, 0.5f, 0.28f, 1.0f};
inline constexpr glm::vec4 kFeed{0.93f, 0.78f, 0.3f, 1.0f};
}  // namespace palette

}  // namespace content::gameplay
