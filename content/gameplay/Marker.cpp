#include "content/gameplay/Marker.h"

#include <cmath>

#include "content/gameplay/Props.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/physics/Collider.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;

constexpr glm::vec4 kGlow{1.0f, 0.92f, 0.35f, 0.7f};
constexpr glm::vec4 kArrow{1.0f, 0.75f, 0.1f, 1.0f};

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

// The ring on the ground breathes in and out once a second, so the eye finds it.
std::shared_ptr<engine::AnimationClip> Pulsing() {
  return engine::AnimationClip::Procedural(
      "MarkerPulse", 1.0f,
      [](float t) {
        const float grow = 1.0f + 0.12f * std::sin(t * 6.2831853f);
        engine::Pose pose;
        pose.position = {0.0f, -0.82f, 0.0f};
        pose.scale = {1.8f * grow, 0.02f, 1.8f * grow};
        return pose;
      },
      engine::WrapMode::Loop, engine::PoseMode::Absolute);
}

}  // namespace

// The marker's centre is at standing height, where the player's centre is when it arrives.
game::MarkerScript& BuildMarker(engine::Scene& scene) {
  engine::GameObject& marker = scene.Create("Marker");
  auto& zone = marker.AddComponent<engine::BoxCollider>();
  zone.isTrigger = true;
  zone.size = {2.0f, 2.0f, 2.0f};
  engine::GameObject& ring = Prop(marker, "Ring", PrimitiveKind::Cylinder, kGlow,
                                  {{0.0f, -0.82f, 0.0f}, {1.8f, 0.02f, 1.8f}});
  ring.AddComponent<engine::Animation>().clip = Pulsing();
  Prop(marker, "Beam", PrimitiveKind::Cylinder, glm::vec4(1.0f, 0.9f, 0.4f, 0.18f),
       {{0.0f, 0.2f, 0.0f}, {0.9f, 1.15f, 0.9f}});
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
