#include "content/gameplay/Horizon.h"

#include <cmath>
#include <string>

#include "content/gameplay/Props.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;

constexpr float kTurn = 6.2831853f;
constexpr glm::vec4 kFarMeadow{0.44f, 0.66f, 0.34f, 1.0f};
constexpr glm::vec4 kWoods{0.17f, 0.4f, 0.27f, 1.0f};
constexpr glm::vec4 kNearHills{0.38f, 0.6f, 0.36f, 1.0f};
constexpr glm::vec4 kFarHills{0.45f, 0.62f, 0.5f, 1.0f};

// A point on a ring round the farm, a little in or out by the wobble so the ring looks grown.
glm::vec3 OnRing(float radius, float turn, float wobble) {
  const float r = radius + wobble * std::sin(turn * 7.0f * kTurn + 1.3f);
  return {r * std::cos(turn * kTurn), 0.0f, r * std::sin(turn * kTurn)};
}

// Dark pines standing close, their sizes varied by where they stand.
void TreeLine(engine::GameObject& horizon) {
  constexpr int kTrees = 72;
  for (int i = 0; i < kTrees; ++i) {
    const float turn = (static_cast<float>(i) + 0.5f * (i % 2)) / kTrees;
    const float tall = 7.0f + 3.0f * std::sin(static_cast<float>(i) * 2.4f) * std::sin(turn * 9.0f);
    glm::vec3 at = OnRing(84.0f, turn, 4.0f);
    at.y = tall * 0.5f;
    Prop(horizon, "FarTree" + std::to_string(i + 1), PrimitiveKind::Cone, kWoods,
         {at, {0.55f * tall, tall, 0.55f * tall}});
  }
}

// Two rings of hills, the far one higher and paler; their feet sink below the meadow.
void Hills(engine::GameObject& horizon) {
  struct Ring {
    const char* name;
    int count;
    float radius;
    float height;
    glm::vec4 colour;
  };
  for (const Ring& ring : {Ring{"NearHill", 11, 118.0f, 16.0f, kNearHills},
                           Ring{"FarHill", 9, 150.0f, 30.0f, kFarHills}}) {
    for (int i = 0; i < ring.count; ++i) {
      const float turn = (static_cast<float>(i) + 0.37f * (ring.radius > 130.0f)) / ring.count;
      const float swell = 0.75f + 0.25f * std::sin(static_cast<float>(i) * 1.7f + ring.radius);
      const float width = kTurn * ring.radius / ring.count * 1.6f;
      Prop(horizon, ring.name + std::to_string(i + 1), PrimitiveKind::Sphere, ring.colour,
           {OnRing(ring.radius, turn, 6.0f) - glm::vec3(0.0f, 0.25f * ring.height, 0.0f),
            {width, 2.0f * ring.height * swell, 0.45f * width},
            {0.0f, 90.0f - 360.0f * turn, 0.0f}});
    }
  }
}

}  // namespace

void BuildHorizon(engine::GameObject& farm) {
  engine::GameObject& horizon = Group(farm, "Horizon");
  // Under the farm's grass and out past the hills; low enough not to fight with it.
  Prop(horizon, "FarMeadow", PrimitiveKind::Plane, kFarMeadow,
       {{0.0f, -0.06f, 0.0f}, {40.0f, 1.0f, 40.0f}});
  TreeLine(horizon);
  Hills(horizon);
}

}  // namespace content::gameplay
