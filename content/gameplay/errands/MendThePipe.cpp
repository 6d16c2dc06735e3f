/*
 * Builds the burst water pipe by the field, the spanner that mends it, three sprinklers and a
 * camera over the field for the ending. Much of it is made switched off and handed to
 * PlayerManager through its fields, which makes that object the link between this scenery and the
 * play that wakes it. Motion comes from small procedural clips added on top of each object's own
 * placement.
 */
#include <array>
#include <cmath>
#include <string>

#include "content/gameplay/ErrandParts.h"
#include "content/gameplay/Errands.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Pickable.h"
#include "content/gameplay/Props.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "game/player/PlayerManager.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;
namespace colour = palette;

constexpr glm::vec4 kPipe{0.45f, 0.5f, 0.55f, 1.0f};
constexpr glm::vec4 kToolbox{0.8f, 0.2f, 0.15f, 1.0f};
constexpr glm::vec4 kSpray{0.65f, 0.85f, 1.0f, 0.8f};

// The pipe runs along the north edge of the field; it has burst at the joint.
const glm::vec3 kPipeStart = layout::kField + glm::vec3(-10.0f, 0.0f, 8.6f);
// The burst is 14 units along a pipe 20 units long, and the two pipe lengths and the leak's zone
// are all placed to match it.
const glm::vec3 kJoint = kPipeStart + glm::vec3(14.0f, 0.0f, 0.0f);
const std::array<glm::vec3, 3> kSprinklers = {layout::kField + glm::vec3(-6.0f, 0.0f, 0.0f),
                                              layout::kField + glm::vec3(0.0f, 0.0f, 0.0f),
                                              layout::kField + glm::vec3(6.0f, 0.0f, 0.0f)};

// A steady turn about one axis: `degrees` (x, y, z) over the clip's length.
std::shared_ptr<engine::AnimationClip> Turning(const std::string& name, float seconds,
                                               glm::vec3 degrees, engine::WrapMode wrap) {
  // The angle grows evenly with t, so half of a 360 degree clip has turned 180. The lambda copies
  // the degrees because the clip outlives this call.
  return engine::AnimationClip::Procedural(
      name, seconds,
      [degrees](float t) {
        engine::Pose pose;
        pose.euler = degrees * t;
        return pose;
      },
      wrap, engine::PoseMode::Additive);
}

// The pipe settles back into line as the joint closes.
std::shared_ptr<engine::AnimationClip> PipeSettles() {
  return engine::AnimationClip::Procedural(
      "PipeRepair", 2.0f,
      [](float t) {
        engine::Pose pose;
        // Two full waves that shrink as they go: the first peak, at t = 0.125, lifts the joint
        // about 0.056. At t = 1 the sine is back at zero, so the pipe ends exactly in line.
        pose.position.y = 0.06f * std::sin(t * 3.14159265f * 4.0f) * (1.0f - t * 0.5f);
        return pose;
      },
      engine::WrapMode::Once, engine::PoseMode::Additive);
}

engine::GameObject& Pipe(ErrandSite& site, game::PlayerManager& player) {
  engine::GameObject& line = Group(*site.holder, "WaterPipe", kPipeStart);
  // A cylinder is two units long before scaling, so 6.9 either side of 6.9 runs from 0 to 13.8.
  // The east length runs from 14.2 to 20, leaving a gap of 0.4 at the joint.
  CastsShadow(Prop(line, "PipeWest", PrimitiveKind::Cylinder, kPipe,
                   {{7.0f - 0.1f, 0.15f, 0.0f}, {0.18f, 6.9f, 0.18f}, {0.0f, 0.0f, 90.0f}}));
  CastsShadow(Prop(line, "PipeEast", PrimitiveKind::Cylinder, kPipe,
                   {{17.0f + 0.1f, 0.15f, 0.0f}, {0.18f, 2.9f, 0.18f}, {0.0f, 0.0f, 90.0f}}));
  engine::GameObject& leak = ZoneObject(site, "PipeLeak", kJoint, {3.0f, 2.5f, 3.0f});
  leak.tag = "Pipe";
  // The collar and nut get their own group so that the settling clip moves them without the puddle
  // or the leak's zone.
  engine::GameObject& joint = Group(leak, "Joint");
  // Reaches 0.2 to each side, which just fills the gap between the pipe lengths.
  Prop(joint, "Collar", PrimitiveKind::Cylinder, colour::kMetal,
       {{0.0f, 0.15f, 0.0f}, {0.26f, 0.2f, 0.26f}, {0.0f, 0.0f, 90.0f}});
  Prop(joint, "Nut", PrimitiveKind::Cube, colour::kMetal, {{0.0f, 0.33f, 0.0f}, glm::vec3(0.14f)});
  auto& settle = joint.AddComponent<engine::Animation>();
  settle.clip = PipeSettles();
  settle.playAutomatically = false;
  // The clip does not play by itself and its component is off as well, so the joint lies still
  // until both are dealt with.
  settle.setEnabled(false);
  player.Pipe = &joint;
  Prop(leak, "Puddle", PrimitiveKind::Cylinder, colour::kWater,
       {{0.4f, 0.01f, -0.6f}, {1.4f, 0.01f, 1.0f}});

  // The group's origin is at the nut's height and the shaft starts 0.05 above it, so turning the
  // group swings the spanner round the nut.
  engine::GameObject& turning = Group(leak, "AnimatedSpanner", {0.0f, 0.33f, 0.0f});
  Prop(turning, "Shaft", PrimitiveKind::Cube, colour::kMetal,
       {{0.0f, 0.25f, 0.0f}, {0.05f, 0.4f, 0.02f}});
  auto& turn = turning.AddComponent<engine::Animation>();
  // Two full turns in one second about x, the line of the pipe.
  turn.clip = Turning("SpannerTurn", 1.0f, {720.0f, 0.0f, 0.0f}, engine::WrapMode::Once);
  turn.playAutomatically = false;
  turning.SetActive(false);
  player.AnimatedSpanner = &turning;
  return leak;
}

// Each position gets three separate objects: a post that stays in view, a spinning head and a
// spray. Head and spray are hidden one by one, which would not work if they were parts of the
// post.
void Sprinklers(ErrandSite& site, game::PlayerManager& player) {
  int n = 0;
  for (const glm::vec3& at : kSprinklers) {
    const std::string name = "Sprinkler" + std::to_string(++n);
    engine::GameObject& post = Group(*site.holder, name + "Post", at);
    CastsShadow(Prop(post, "Riser", PrimitiveKind::Cylinder, kPipe,
                     {{0.0f, 0.4f, 0.0f}, {0.08f, 0.4f, 0.08f}}));
    engine::GameObject& head = Group(*site.holder, name, at + glm::vec3(0.0f, 0.85f, 0.0f));
    Prop(head, "Arm", PrimitiveKind::Cube, colour::kMetal, {{}, {0.6f, 0.05f, 0.05f}});
    auto& spin = head.AddComponent<engine::Animation>();
    spin.clip = Turning("SprinklerSpin", 1.0f, {0.0f, 360.0f, 0.0f}, engine::WrapMode::Loop);
    head.SetActive(false);
    // Head and spray are added in the same pass, so the two lists grow in step. The build appends
    // and does not clear them first.
    player.WaterSprinkler.emplace_back(&head);

    engine::GameObject& spray =
        Group(*site.holder, name + "Spray", at + glm::vec3(0.0f, 0.9f, 0.0f));
    auto& water = spray.AddComponent<engine::ParticleSystem>();
    water.emissionRate = 60.0f;
    water.startSpeed = 4.0f;
    // With 60 drops a second living 1.2 seconds, one spray settles at about 72 drops in the air.
    water.startLifetime = 1.2f;
    water.startSize = 0.08f;
    water.spreadAngle = 70.0f;
    water.gravity = {0.0f, -9.81f, 0.0f};
    water.startColor = kSpray;
    // Same colour with no opacity, so the drops fade out instead of vanishing at the end of their
    // life.
    water.endColor = {kSpray.r, kSpray.g, kSpray.b, 0.0f};
    spray.SetActive(false);
    player.WaterParticals.emplace_back(&spray);
  }
}

}  // namespace

void BuildMendThePipe(ErrandSite& site) {
  // The player manager is required here: it is dereferenced at once and its fields are filled in
  // by the steps below.
  game::PlayerManager& player = *site.playerManager;
  engine::GameObject& spanner =
      LevelItem(site, "Spanner", layout::kField + glm::vec3(-4.0f, 0.0f, 10.5f));
  CastsShadow(Prop(spanner, "Toolbox", PrimitiveKind::Cube, kToolbox,
                   {{0.0f, 0.2f, 0.0f}, {0.7f, 0.4f, 0.35f}}));
  Prop(spanner, "Spanner", PrimitiveKind::Cube, colour::kMetal,
       {{0.0f, 0.42f, 0.0f}, {0.4f, 0.03f, 0.06f}});
  Pipe(site, player);
  Sprinklers(site, player);

  engine::GameObject& watch = site.scene->Create("EndCutCamLvl6", site.holder);
  // From 7 units up, a dip of 28 degrees meets the ground about 13 units on, close to the middle
  // of the field. The half turn points the camera back from the north edge.
  watch.transform().localPosition = layout::kField + glm::vec3(0.0f, 7.0f, 14.0f);
  watch.transform().setLocalEulerAngles({28.0f, 180.0f, 0.0f});
  auto& camera = watch.AddComponent<engine::Camera>();
  camera.depth = 2.0f;
  watch.SetActive(false);
  player.EndCutCamLvl6 = &camera;
}

}  // namespace content::gameplay
