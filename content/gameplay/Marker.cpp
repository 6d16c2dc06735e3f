#include "content/gameplay/Marker.h"

#include <cmath>
#include <string>

#include "content/gameplay/Props.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/physics/Collider.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;

// The glow is brighter than any lit colour, so it shines the same in sun and in shade; each
// layer further out is fainter, a soft light pool round the ring.
constexpr glm::vec4 kGlow{1.7f, 1.55f, 0.6f, 0.8f};
constexpr glm::vec4 kHalo{1.7f, 1.5f, 0.5f, 0.2f};
constexpr glm::vec4 kOuterHalo{1.7f, 1.45f, 0.45f, 0.1f};
constexpr glm::vec4 kBeam{1.6f, 1.45f, 0.6f, 0.16f};
constexpr glm::vec4 kCore{1.8f, 1.7f, 1.0f, 0.3f};
constexpr glm::vec4 kArrow{1.0f, 0.75f, 0.1f, 1.0f};
constexpr float kRingHeight = -0.82f;  // just above the ground under the marker's centre

// The arrow turns once every two seconds and bobs up and down.
std::shared_ptr<engine::AnimationClip> Bobbing() {
  return engine::AnimationClip::Procedural(
      "MarkerBob", 2.0f,
      [](float t) {
        engine::Pose pose;
        pose.position.y = 0.15f * std::sin(t * 6.2831853f);
        pose.euler.y = 360.0f * t;
        return pose;
      },
      engine::WrapMode::Loop, engine::PoseMode::Additive);
}

// A flat disc on the ground that breathes in and out once a second, so the eye finds it; `phase`
// (in turns) sets it against the others.
std::shared_ptr<engine::AnimationClip> Pulsing(const std::string& name, float radius, float height,
                                               float phase) {
  return engine::AnimationClip::Procedural(
      name, 1.0f,
      [radius, height, phase](float t) {
        const float grow = 1.0f + 0.12f * std::sin((t + phase) * 6.2831853f);
        engine::Pose pose;
        pose.position = {0.0f, height, 0.0f};
        pose.scale = {radius * grow, 0.02f, radius * grow};
        return pose;
      },
      engine::WrapMode::Loop, engine::PoseMode::Absolute);
}

void Disc(engine::GameObject& marker, const std::string& name, glm::vec4 colour, float radius,
          float height, float phase) {
  engine::GameObject& disc = Prop(marker, name, PrimitiveKind::Cylinder, colour,
                                  {{0.0f, height, 0.0f}, {radius, 0.02f, radius}});
  disc.AddComponent<engine::Animation>().clip =
      Pulsing("MarkerPulse" + name, radius, height, phase);
}

}  // namespace

// The marker's centre is at standing height, where the player's centre is when it arrives.
game::MarkerScript& BuildMarker(engine::Scene& scene) {
  engine::GameObject& marker = scene.Create("Marker");
  auto& zone = marker.AddComponent<engine::BoxCollider>();
  zone.isTrigger = true;
  zone.size = {2.0f, 2.0f, 2.0f};
  Disc(marker, "Ring", kGlow, 1.8f, kRingHeight, 0.0f);
  // The halos swell as the ring shrinks: the light seems to breathe out of it.
  Disc(marker, "Halo", kHalo, 2.8f, kRingHeight - 0.02f, 0.5f);
  Disc(marker, "OuterHalo", kOuterHalo, 3.8f, kRingHeight - 0.04f, 0.5f);
  Prop(marker, "Beam", PrimitiveKind::Cylinder, kBeam, {{0.0f, 0.2f, 0.0f}, {0.9f, 1.15f, 0.9f}});
  Prop(marker, "BeamCore", PrimitiveKind::Cylinder, kCore,
       {{0.0f, 0.2f, 0.0f}, {0.35f, 1.15f, 0.35f}});
  engine::GameObject& arrow = Group(marker, "Arrow", {0.0f, 1.9f, 0.0f});
  Prop(arrow, "Head", PrimitiveKind::Cone, kArrow,
       {{0.0f, -0.3f, 0.0f}, {0.6f, 0.5f, 0.6f}, {180.0f, 0.0f, 0.0f}});
  Prop(arrow, "Shaft", PrimitiveKind::Cube, kArrow, {{0.0f, 0.2f, 0.0f}, {0.22f, 0.6f, 0.22f}});
  auto& bob = arrow.AddComponent<engine::Animation>();
  bob.clip = Bobbing();
  auto& script = marker.AddComponent<game::MarkerScript>();
  marker.SetActive(false);
  return script;
}

}  // namespace content::gameplay
