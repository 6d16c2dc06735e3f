/*
 * Prepares the milking errand: an empty bucket to fetch, a two-leaved gate into the stall, and a
 * cow with a place beside her for milking. The gate and the milking place each pair a zone with a
 * script and a panel button, and the player reaches them in that order. Positions all derive from
 * the barn's, and the gate, its zone, the cow and the milking place are fitted closely together,
 * so moving one means checking the rest.
 */
#include <cmath>
#include <memory>

#include "content/gameplay/Bindings.h"
#include "content/gameplay/Cow.h"
#include "content/gameplay/ErrandParts.h"
#include "content/gameplay/Errands.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Pickable.h"
#include "content/gameplay/Props.h"
#include "content/gameplay/ToolButtons.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "game/chores/MilkingCowScript.h"
#include "game/chores/OpenDoor.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;
namespace colour = palette;

constexpr glm::vec4 kMilk{0.98f, 0.98f, 0.95f, 1.0f};

// The stall is the north end of the barn, behind the stall wall; its gate closes the gap between
// the wall's end and the barn's front wall.
const glm::vec3 kBarn = layout::kBarn;
// These two points are the hinges, 3.15 units apart, and each leaf reaches about 1.53 from its
// own, so a slit of some 0.09 is left in the middle.
const glm::vec3 kGateWest = kBarn + glm::vec3(1.5f, 0.0f, 2.5f);
const glm::vec3 kGateEast = kBarn + glm::vec3(4.65f, 0.0f, 2.5f);
// She stands across the stall's east end, between the gate's leaves when they are open.
const glm::vec3 kCowAt = kBarn + glm::vec3(3.1f, 0.0f, 4.9f);

// Head up and a long low on "MuhCow"; back to standing when it is done.
std::shared_ptr<engine::AnimatorController> Lowing() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller
      ->State("Stand", engine::AnimationClip::Procedural(
                           "CowStand", 3.0f,
                           [](float t) {
                             engine::Pose pose;
                             // One whole sine wave over the clip, so its end meets its start and
                             // the loop shows no jump.
                             pose.position.y = 0.01f * std::sin(t * 6.2831853f);
                             return pose;
                           },
                           engine::WrapMode::Loop))
      .State("Moo", engine::AnimationClip::Procedural("CowMoo", 1.5f,
                                                      [](float t) {
                                                        engine::Pose pose;
                                                        // Half a wave: level at the start, 6 degrees back at
                                                        // the middle, level again at the end, which lets the
                                                        // cow pass into and out of standing smoothly.
                                                        pose.euler.x =
                                                            -6.0f * std::sin(t * 3.14159f);
                                                        return pose;
                                                      }))
      .Transition("Stand", "Moo", "MuhCow")
      .AfterMotion("Moo", "Stand");
  return controller;
}

// The group's origin is the hinge, so turning the leaf swings it like a door. The sign of along
// says which way the boards reach: 1 towards +x for the west leaf, -1 towards -x for the east one.
engine::GameObject& Leaf(engine::GameObject& holder, const char* name, glm::vec3 hinge,
                         float along) {
  engine::GameObject& leaf = Group(holder, name, hinge);
  // The height also picks the name: 0.35 is the low board, 0.8 the middle one and 1.25 the high
  // one.
  for (float y : {0.35f, 0.8f, 1.25f})
    Block(leaf, y < 0.5f ? "LowBoard" : (y < 1.0f ? "MiddleBoard" : "HighBoard"), colour::kWood,
          {{along * 0.78f, y, 0.0f}, {1.5f, 0.14f, 0.06f}});
  Prop(leaf, "Brace", PrimitiveKind::Cube, colour::kDarkWood,
       {{along * 0.78f, 0.8f, 0.0f}, {1.6f, 0.1f, 0.07f}, {0.0f, 0.0f, along * 30.0f}});
  return leaf;
}

void StallGate(ErrandSite& site) {
  engine::GameObject& leafWest = Leaf(*site.holder, "GateLeafWest", kGateWest, 1.0f);
  engine::GameObject& leafEast = Leaf(*site.holder, "GateLeafEast", kGateEast, -1.0f);
  // Centred between the hinges and 1.1 in front of them. Being 2 deep, the zone ends 0.1 short of
  // the gate, so the button belongs to the outside of the stall.
  engine::GameObject& gate =
      ZoneObject(site, "StallGate", (kGateWest + kGateEast) * 0.5f + glm::vec3(0.0f, 0.0f, -1.1f),
                 {3.2f, 2.4f, 2.0f});
  auto& door = gate.AddComponent<game::OpenDoor>();
  // Each leaf is passed on its own because they turn in opposite directions about different
  // hinges.
  door.door1 = &leafWest;
  door.door2 = &leafEast;
  door.doorPstion1 = {0.0f, -90.0f, 0.0f};  // both swing in, to either side of the cow
  door.doorPstion2 = {0.0f, 90.0f, 0.0f};
  door.OPenDoorButton = &ActionButton(*site.playerPanel, "OPenDoorButton", "Open the gate",
                                      Call(door, &game::OpenDoor::OPenDoorButtonClick))
                             .gameObject();
}

void Daisy(ErrandSite& site) {
  engine::GameObject& cow = site.scene->Create("Daisy", site.holder);
  cow.transform().localPosition = kCowAt;
  cow.transform().setLocalEulerAngles({0.0f, -90.0f, 0.0f});  // facing the trough
  BuildCowLooks(cow);
  auto& body = cow.AddComponent<engine::BoxCollider>();
  // Turned with the cow, the box covers about 1.85 to 4.15 in x from the barn's centre, which
  // keeps it clear of the open leaves at 1.5 and 4.65. A longer box would have to be checked
  // against them.
  body.size = {0.9f, 1.6f, 2.3f};
  body.center = {0.0f, 0.8f, 0.1f};
  auto& moo = cow.AddComponent<engine::Animator>();
  moo.controller = Lowing();

  // Runs from the gate's line to 1.8 units inside it, so it does not overlap the gate's zone and
  // the player has to step through to milk.
  engine::GameObject& place =
      ZoneObject(site, "MilkingPlace", kCowAt + glm::vec3(0.0f, 0.0f, -1.5f), {2.4f, 2.4f, 1.8f});
  auto& milking = place.AddComponent<game::MilkingCowScript>();
  // The script works the animator on the cow although it sits on a different object, so the cow
  // and her animator are made first.
  milking.SetCowAnimator(&moo);
  milking.MilkCowBtn = &ActionButton(*site.playerPanel, "MilkCowBtn", "Milk the cow",
                                     Call(milking, &game::MilkingCowScript::OnMilkingBtn));
  // Stands between the milking place's centre and the cow's flank, about 0.05 clear of her
  // collider, and stays hidden at first so that no full pail shows before the milking.
  engine::GameObject& full =
      Group(*site.holder, "FilledMilkBucket", kCowAt + glm::vec3(0.2f, 0.0f, -0.7f));
  CastsShadow(Prop(full, "Pail", PrimitiveKind::Cylinder, colour::kMetal,
                   {{0.0f, 0.2f, 0.0f}, {0.4f, 0.2f, 0.4f}}));
  Prop(full, "Milk", PrimitiveKind::Cylinder, kMilk, {{0.0f, 0.39f, 0.0f}, {0.36f, 0.01f, 0.36f}});
  full.SetActive(false);
  milking.FilledMilkBucket = &full;
}

}  // namespace

// The gate and the cow share positions but no objects, so neither call depends on the other having
// run.
void BuildMilkTheCow(ErrandSite& site) {
  engine::GameObject& bucket = LevelItem(site, "MilkBucket", kBarn + glm::vec3(8.0f, 0.0f, -1.5f));
  CastsShadow(Prop(bucket, "Pail", PrimitiveKind::Cylinder, colour::kMetal,
                   {{0.0f, 0.2f, 0.0f}, {0.4f, 0.2f, 0.4f}}));
  Prop(bucket, "Handle", PrimitiveKind::Cube, colour::kDarkWood,
       {{0.0f, 0.45f, 0.0f}, {0.42f, 0.03f, 0.03f}});
  StallGate(site);
  Daisy(site);
}

}  // namespace content::gameplay
