/*
 * Builds the six tools under the camera and stores a pointer to each in the player component. Most
 * tools have an upright root at the camera's origin, which carries any trigger zone and script,
 * and a model child moved to the hand and tilted. The stick differs: its root is the body itself
 * and sits in the hand. Some tools keep parts that are found by child index, so the order of
 * creation matters. The raycast layer is set last, when the whole tree under each tool exists.
 */
#include "content/gameplay/PlayerTools.h"

#include <cmath>
#include <string>

#include "content/gameplay/Props.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/chores/CutCropScript.h"
#include "game/chores/DirtCleaner.h"
#include "game/chores/GetFoodOnShowel.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;
namespace colour = palette;

constexpr glm::vec4 kBristles{0.86f, 0.7f, 0.36f, 1.0f};
constexpr glm::vec4 kBlade{0.72f, 0.75f, 0.8f, 1.0f};
constexpr glm::vec4 kGrip{0.2f, 0.2f, 0.22f, 1.0f};
constexpr glm::vec4 kDust{0.75f, 0.65f, 0.5f, 0.8f};

// Where the hands hold a tool: low on the right of the view.
constexpr glm::vec3 kHand{0.32f, -0.38f, 0.62f};
// The working end reaches the ground a little ahead: from the feet to waist height, 0.3 to 1.7 m
// in front of the eyes.
constexpr glm::vec3 kReachCentre{0.0f, -1.0f, 1.0f};
// Around the centre above, the height runs from 1.8 to 0.2 below the eyes, and the width reaches
// 0.8 to each side.
constexpr glm::vec3 kReachSize{1.6f, 1.6f, 1.4f};
// Reaches 1.5 to each side, against 0.8 for the usual zone.
constexpr float kCutterSweep = 3.0f;

// The root stays at the camera's origin, so zone positions can be given from the eyes.
engine::GameObject& Tool(engine::GameObject& camera, const std::string& name) {
  engine::GameObject& tool = Group(camera, name);
  tool.SetActive(false);
  return tool;
}

// The model, turned as a hand holds it; its parts are built in its own axes.
engine::GameObject& Held(engine::GameObject& tool, glm::vec3 tilt) {
  // The hand's offset and tilt go on this child, not on the tool, so the working zone stays square
  // to the camera.
  engine::GameObject& model = Group(tool, "Model", kHand);
  model.transform().setLocalEulerAngles(tilt);
  return model;
}

// Only the width varies between tools; height, depth and centre are shared.
void WorkingZone(engine::GameObject& tool, float width = kReachSize.x) {
  auto& zone = tool.AddComponent<engine::BoxCollider>();
  zone.isTrigger = true;
  zone.center = kReachCentre;
  zone.size = {width, kReachSize.y, kReachSize.z};
}

// Walks the whole tree, because the layer is set object by object. A part added to a tool after
// this call keeps its own layer.
void LookedPast(engine::GameObject& object) {
  object.layer = engine::LayerMask::NameToLayer("Ignore Raycast");
  for (const auto& child : object.children()) LookedPast(*child);
}

// Side to side, twice a second, while a patch is being swept.
std::shared_ptr<engine::AnimationClip> SweepMotion() {
  // A full swing takes t from 0 to 1: 25 degrees at 0.25, back through 0, then -25 at 0.75. It
  // starts and ends at 0, so the loop has no jump. Additive mode lays the swing over the tool's
  // own pose instead of replacing it.
  return engine::AnimationClip::Procedural(
      "Sweep", 0.5f,
      [](float t) {
        engine::Pose pose;
        pose.euler.y = 25.0f * std::sin(t * 6.2831853f);
        return pose;
      },
      engine::WrapMode::Loop, engine::PoseMode::Additive);
}

engine::GameObject& Broom(engine::GameObject& camera) {
  engine::GameObject& broom = Tool(camera, "BroomFPS");
  engine::GameObject& model = Held(broom, {35.0f, -10.0f, 0.0f});
  Prop(model, "Handle", PrimitiveKind::Cylinder, colour::kWood,
       {{0.0f, 0.0f, 0.0f}, {0.05f, 0.7f, 0.05f}});
  Prop(model, "Binding", PrimitiveKind::Cube, colour::kRoofRed,
       {{0.0f, -0.72f, 0.0f}, {0.2f, 0.08f, 0.1f}});
  Prop(model, "Bristles", PrimitiveKind::Cube, kBristles,
       {{0.0f, -0.92f, 0.0f}, {0.36f, 0.34f, 0.12f}});
  WorkingZone(broom);
  auto& sweep = broom.AddComponent<engine::Animation>();
  sweep.clip = SweepMotion();
  // The clip neither plays by itself nor has its component enabled, so the broom rests until a
  // sweep is started from elsewhere.
  sweep.playAutomatically = false;
  sweep.setEnabled(false);
  auto& cleaner = broom.AddComponent<game::DirtCleaner>();
  // Placed from the tool's root, so it lies inside the working zone: 0.35 above its lower face and
  // midway along its depth.
  engine::GameObject& dust = Group(broom, "dirtParticle", {0.0f, -1.45f, 1.0f});
  auto& puff = dust.AddComponent<engine::ParticleSystem>();
  puff.playOnAwake = false;
  puff.looping = false;
  puff.duration = 0.4f;
  // The burst of 12 and 20 a second over 0.4 s give about 20 specks a puff.
  puff.burstCount = 12;
  puff.emissionRate = 20.0f;
  puff.startLifetime = 0.7f;
  puff.startSpeed = 1.2f;
  puff.startSize = 0.12f;
  puff.endSizeScale = 2.5f;
  puff.startColor = kDust;
  // Same colour with no alpha, so the specks fade out without changing hue.
  puff.endColor = {kDust.r, kDust.g, kDust.b, 0.0f};
  puff.spreadAngle = 60.0f;
  dust.SetActive(false);
  cleaner.dirtParticle = &dust;
  return broom;
}

engine::GameObject& Showel(engine::GameObject& camera) {
  engine::GameObject& showel = Tool(camera, "ShowelFPS");
  // Child 0: the load on the blade, shown once the shovel has been in the heap.
  engine::GameObject& food = Group(showel, "FoodOnShowel", kHand + glm::vec3(-0.05f, -0.42f, 0.3f));
  Prop(food, "Heap", PrimitiveKind::Sphere, colour::kFeed, {{}, {0.26f, 0.1f, 0.3f}});
  food.SetActive(false);
  // Made after the food, which must stay child 0. The food hangs on the root rather than on this
  // tilted model, so its heap lies level and needs its own offset from the hand.
  engine::GameObject& model = Held(showel, {55.0f, -8.0f, 0.0f});
  Prop(model, "Handle", PrimitiveKind::Cylinder, colour::kWood,
       {{0.0f, 0.1f, 0.0f}, {0.045f, 0.55f, 0.045f}});
  Prop(model, "Grip", PrimitiveKind::Cube, colour::kDarkWood,
       {{0.0f, 0.68f, 0.0f}, {0.22f, 0.05f, 0.05f}});
  Prop(model, "Blade", PrimitiveKind::Cube, kBlade, {{0.0f, -0.6f, 0.0f}, {0.3f, 0.36f, 0.03f}});
  WorkingZone(showel);
  showel.AddComponent<game::GetFoodOnShowel>();
  return showel;
}

engine::GameObject& Stick(engine::GameObject& camera) {
  engine::GameObject& stick = Tool(camera, "StickFPS");
  stick.tag = "Stick";
  // The root itself moves to the hand, since the collider and the body sit on it and must go where
  // the wood goes.
  stick.transform().localPosition = kHand;
  stick.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});  // thrown along its back: ahead
  Prop(stick, "Wood", PrimitiveKind::Cylinder, colour::kDarkWood,
       {{0.0f, 0.0f, 0.0f}, {0.06f, 0.45f, 0.06f}, {80.0f, 0.0f, 0.0f}});
  Prop(stick, "Knot", PrimitiveKind::Sphere, colour::kWood,
       {{0.0f, 0.02f, -0.2f}, glm::vec3(0.08f)});
  auto& reach = stick.AddComponent<engine::BoxCollider>();
  reach.isTrigger = true;  // a trigger, so the held stick never stops the player's own steps
  // Long in z, because the wood is tipped 80 degrees from upright and lies almost along that axis.
  reach.size = {0.12f, 0.12f, 0.9f};
  auto& body = stick.AddComponent<engine::Rigidbody>();
  // While held, the stick follows the camera through its parent; forces and gravity must not pull
  // it away.
  body.isKinematic = true;
  body.useGravity = false;
  body.mass = 1.0f;
  return stick;
}

engine::GameObject& Spanner(engine::GameObject& camera) {
  engine::GameObject& spanner = Tool(camera, "SpannerFPS");
  // This tool gets a model but no zone or script here.
  engine::GameObject& model = Held(spanner, {20.0f, 0.0f, -30.0f});
  Prop(model, "Shaft", PrimitiveKind::Cube, kBlade, {{0.0f, 0.0f, 0.0f}, {0.05f, 0.32f, 0.02f}});
  // The quarter turn about x lays the disc flat in the plane of the shaft, which is thin in z.
  Prop(model, "Jaw", PrimitiveKind::Cylinder, kBlade,
       {{0.0f, 0.2f, 0.0f}, {0.12f, 0.015f, 0.12f}, {90.0f, 0.0f, 0.0f}});
  Prop(model, "Ring", PrimitiveKind::Cylinder, kBlade,
       {{0.0f, -0.19f, 0.0f}, {0.09f, 0.015f, 0.09f}, {90.0f, 0.0f, 0.0f}});
  return spanner;
}

engine::GameObject& EggBasket(engine::GameObject& camera) {
  engine::GameObject& basket = Tool(camera, "BucketFPS");
  const glm::vec3 in = kHand + glm::vec3(-0.08f, -0.05f, 0.05f);
  // Children 0 to 2: the eggs, shown one by one as they are collected.
  for (int i = 0; i < 3; ++i) {
    // The eggs stand at x -0.06, 0 and 0.06 from the basket's middle, the second one 0.03 further
    // ahead.
    engine::GameObject& egg =
        Prop(basket, "BasketEgg" + std::to_string(i + 1), PrimitiveKind::Sphere, colour::kEggShell,
             {in + glm::vec3(-0.06f + 0.06f * i, 0.02f, 0.03f * (i % 2)), {0.06f, 0.08f, 0.06f}});
    egg.SetActive(false);
  }
  // Made after the eggs, so that they keep indices 0 to 2.
  engine::GameObject& model = Group(basket, "Model", in);
  Prop(model, "Basket", PrimitiveKind::Cylinder, colour::kWicker,
       {{0.0f, -0.05f, 0.0f}, {0.3f, 0.07f, 0.24f}});
  Prop(model, "Handle", PrimitiveKind::Cube, colour::kWicker,
       {{0.0f, 0.1f, 0.0f}, {0.3f, 0.025f, 0.025f}});
  return basket;
}

engine::GameObject& CropsCutter(engine::GameObject& camera) {
  engine::GameObject& cutter = Tool(camera, "CropsCutterFPS");
  engine::GameObject& model = Held(cutter, {10.0f, 0.0f, -20.0f});
  Prop(model, "Grip", PrimitiveKind::Cylinder, kGrip, {{0.0f, -0.1f, 0.0f}, {0.05f, 0.12f, 0.05f}});
  for (int i = 0; i < 4; ++i) {  // the curve of the sickle's blade
    const float a = glm::radians(25.0f * static_cast<float>(i));
    // Each piece turns 25 degrees further than the last, from -10 to -85, while its centre moves
    // right and up. With i = 0 the centre is at (-0.02, 0.14), with i = 3 at about (0.07, 0.19).
    Prop(model, "Blade" + std::to_string(i + 1), PrimitiveKind::Cube, kBlade,
         {{0.09f * std::sin(a) - 0.02f, 0.05f + 0.09f * std::cos(a) + 0.04f * i, 0.0f},
          {0.03f, 0.11f, 0.01f},
          {0.0f, 0.0f, -25.0f * static_cast<float>(i) - 10.0f}});
  }
  // The sickle sweeps wide: both rows of a lane, walked down a little off its middle.
  WorkingZone(cutter, kCutterSweep);
  cutter.AddComponent<game::CutCropScript>();
  return cutter;
}

}  // namespace

void BuildPlayerTools(engine::GameObject& camera, game::PlayerManager& player) {
  player.BroomFPS = &Broom(camera);
  player.ShowelFPS = &Showel(camera);
  player.StickFPS = &Stick(camera);
  player.SpannerFPS = &Spanner(camera);
  player.BucketFPS = &EggBasket(camera);
  player.CropsCutterFPS = &CropsCutter(camera);
  // The list holds the addresses of the fields, so the first star gives the field's pointer and
  // the second the tool.
  for (auto* tool : {&player.BroomFPS, &player.ShowelFPS, &player.StickFPS, &player.SpannerFPS,
                     &player.BucketFPS, &player.CropsCutterFPS})
    LookedPast(**tool);
}

}  // namespace content::gameplay
