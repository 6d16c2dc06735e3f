#include "content/gameplay/Horizon.h"

#include <cmath>
#include <string>

#include "content/gameplay/Props.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;

constexpr float kTurn = 6.2831853f;
constexpr glm::vec4 kHillGreen{0.38f, 0.6f, 0.38f, 1.0f};

// A point on a ring round the farm, a little in or out by the wobble so the ring looks grown.
glm::vec3 OnRing(float radius, float turn, float wobble) {
  const float r = radius + wobble * std::sin(turn * 7.0f * kTurn + 1.3f);
  return {r * std::cos(turn * kTurn), 0.0f, r * std::sin(turn * kTurn)};
}

// One ring of low hills in the haze, each just overlapping the next. Wide flat cones: standing on
// the ground, they have no part under it to pay for, and on a software renderer every pixel
// drawn, hidden or not, is paid for.
void Hills(engine::GameObject& horizon) {
  constexpr int kHills = 14;
  constexpr float kRadius = 125.0f;
  for (int i = 0; i < kHills; ++i) {
    const float turn = static_cast<float>(i) / kHills;
    const float height = 6.5f + 2.5f * std::sin(static_cast<float>(i) * 1.7f);
    const float width = kTurn * kRadius / kHills * 1.15f;
    glm::vec3 at = OnRing(kRadius, turn, 6.0f);
    at.y = 0.5f * height;
    Prop(horizon, "Hill" + std::to_string(i + 1), PrimitiveKind::Cone, kHillGreen,
         {at, {width, height, 0.35f * width}, {0.0f, 90.0f - 360.0f * turn, 0.0f}});
  }
}

}  // namespace

void BuildHorizon(engine::GameObject& farm) {
  engine::GameObject& horizon = Group(farm, "Horizon");
  Hills(horizon);
}

}  // namespace content::gameplay
