/*
 * Builds the hand-washing errand: a sink to wash at, a towel to dry on, and the hands seen in the
 * player's view. BuildWashTheHands makes the towel first, because the sink's HandWash component is
 * handed it as the next step of the chain. The sink's zone starts switched on and the towel's off.
 * Each chore gets its own button on the player panel and its own pair of hands under the player's
 * camera, both hidden at first.
 */
#include <cmath>
#include <memory>
#include <string>

#include "content/gameplay/Bindings.h"
#include "content/gameplay/ErrandParts.h"
#include "content/gameplay/Errands.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Props.h"
#include "content/gameplay/ToolButtons.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/chores/HandWash.h"
#include "game/chores/UseTowel.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;
namespace colour = palette;

constexpr glm::vec4 kSkin{0.96f, 0.78f, 0.64f, 1.0f};
constexpr glm::vec4 kTowelBlue{0.3f, 0.6f, 0.9f, 1.0f};
constexpr glm::vec4 kPorcelain{0.95f, 0.96f, 0.97f, 1.0f};

// The sink stands against the kitchen's west wall; the towel hangs behind the one who washes.
const glm::vec3 kSink = layout::kFarmhouse + glm::vec3(-6.55f, 0.0f, -0.8f);
const glm::vec3 kTowel = layout::kFarmhouse + glm::vec3(-3.4f, 0.0f, -0.6f);

// The hands rub each other while the trigger's state runs, then rest.
std::shared_ptr<engine::AnimatorController> Rubbing(const std::string& trigger) {
  // One string names both the state and the trigger that leads into it from Rest; AfterMotion
  // leads back without a second trigger.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->State("Rest")
      .State(trigger, engine::AnimationClip::Procedural(
                          trigger + "Rub", 1.0f,
                          [](float t) {
                            engine::Pose pose;
                            // 6.2831853 is a full turn in radians, so the hands swing three times
                            // as t runs from 0 to 1. The sine is zero at both ends, so the clip
                            // starts and stops without a jump. At t = 1/12 the swing is at its
                            // widest: 0.04 sideways and 8 degrees of roll.
                            pose.position.x = 0.04f * std::sin(t * 6.2831853f * 3.0f);
                            pose.euler.z = 8.0f * std::sin(t * 6.2831853f * 3.0f);
                            return pose;
                          }))
      .Transition("Rest", trigger, trigger)
      .AfterMotion(trigger, "Rest");
  return controller;
}

// A pair of hands held out low in the view, under the player's camera.
engine::GameObject& Hands(engine::GameObject& camera, const std::string& name,
                          const std::string& trigger) {
  engine::GameObject& hands = Group(camera, name, {0.0f, -0.32f, 0.55f});
  // The sign mirrors one hand into the other: -1 puts the left one at x = -0.07 with a roll of 20
  // degrees, 1 the right one at 0.07 with -20.
  for (int s : {-1, 1})
    Prop(hands, s < 0 ? "LeftHand" : "RightHand", PrimitiveKind::Sphere, kSkin,
         {{s * 0.07f, 0.0f, 0.0f}, {0.09f, 0.05f, 0.16f}, {0.0f, 0.0f, s * -20.0f}});
  auto& anim = hands.AddComponent<engine::Animator>();
  anim.controller = Rubbing(trigger);
  // The animator and the object are switched off separately, so showing the hands in motion takes
  // turning both on.
  anim.setEnabled(false);
  hands.SetActive(false);
  return hands;
}

engine::GameObject& Towel(ErrandSite& site) {
  // The closing false leaves the zone's box disabled at the start, since drying comes second in
  // the chain.
  engine::GameObject& towel = ZoneObject(site, "Towel", kTowel, {1.6f, 2.4f, 1.6f}, false);
  // Child 0: the towel hanging on its rail.
  engine::GameObject& hanging = Group(towel, "HangingTowel");
  CastsShadow(Prop(hanging, "Cloth", PrimitiveKind::Cube, kTowelBlue,
                   {{0.0f, 1.0f, 0.0f}, {0.6f, 0.7f, 0.04f}}));
  // The rail's parts are added after the hanging towel so that the towel stays child 0.
  Prop(towel, "RailLeft", PrimitiveKind::Cylinder, colour::kWood,
       {{-0.38f, 0.7f, 0.0f}, {0.05f, 0.7f, 0.05f}});
  Prop(towel, "RailRight", PrimitiveKind::Cylinder, colour::kWood,
       {{0.38f, 0.7f, 0.0f}, {0.05f, 0.7f, 0.05f}});
  // The quarter turn about z lays the upright cylinder across, from post to post.
  Prop(towel, "Rail", PrimitiveKind::Cylinder, colour::kWood,
       {{0.0f, 1.36f, 0.0f}, {0.04f, 0.4f, 0.04f}, {0.0f, 0.0f, 90.0f}});
  auto& use = towel.AddComponent<game::UseTowel>();
  // The button calls back into this very component, so the component has to be added first.
  use.UseTowelBtn = &ActionButton(*site.playerPanel, "UseTowelBtn", "Dry your hands",
                                  Call(use, &game::UseTowel::OnTowelUseBtn));
  // This object and HandTowel below are named exactly as the fields that hold them, because
  // scenarios look them up by those names.
  engine::GameObject& drying = Hands(*site.playerCamera, "towelSoakingHands", "UseTowel");
  // A child of the hands, so it moves with the rubbing and shows and hides along with them.
  Prop(drying, "TowelAround", PrimitiveKind::Cube, kTowelBlue,
       {{0.0f, 0.02f, 0.0f}, {0.28f, 0.08f, 0.12f}});
  use.towelSoakingHands = &drying;
  use.anim = drying.GetComponent<engine::Animator>();
  engine::GameObject& inHand = Group(*site.playerCamera, "HandTowel", {0.25f, -0.4f, 0.6f});
  Prop(inHand, "Cloth", PrimitiveKind::Cube, kTowelBlue, {{}, {0.2f, 0.3f, 0.04f}});
  inHand.SetActive(false);
  use.HandTowel = &inHand;
  return towel;
}

void Sink(ErrandSite& site, engine::GameObject& towel) {
  // The zone is moved 0.9 along x, away from the wall, to the floor where the player washes. The
  // model is therefore not its child but stands under the holder at kSink itself.
  engine::GameObject& sink =
      ZoneObject(site, "Sink", kSink + glm::vec3(0.9f, 0.0f, 0.0f), {1.6f, 2.4f, 1.8f});
  engine::GameObject& model = Group(*site.holder, "SinkUnit", kSink);
  CastsShadow(Prop(model, "Cabinet", PrimitiveKind::Cube, colour::kWood,
                   {{0.0f, 0.42f, 0.0f}, {0.7f, 0.84f, 1.2f}}));
  Prop(model, "Basin", PrimitiveKind::Cube, kPorcelain, {{0.0f, 0.88f, 0.0f}, {0.66f, 0.1f, 0.8f}});
  Prop(model, "Tap", PrimitiveKind::Cylinder, colour::kMetal,
       {{-0.28f, 1.08f, 0.0f}, {0.04f, 0.14f, 0.04f}});
  Prop(model, "Spout", PrimitiveKind::Cube, colour::kMetal,
       {{-0.18f, 1.2f, 0.0f}, {0.22f, 0.04f, 0.04f}});
  // The running water and the water in the basin hang under the holder, not under the model, so
  // their positions have to add kSink themselves.
  engine::GameObject& stream =
      Prop(*site.holder, "RunningWater", PrimitiveKind::Cylinder, colour::kWater,
           {kSink + glm::vec3(-0.08f, 1.05f, 0.0f), {0.03f, 0.12f, 0.03f}});
  stream.SetActive(false);
  engine::GameObject& basin = Prop(*site.holder, "SinkWater", PrimitiveKind::Cube, colour::kWater,
                                   {kSink + glm::vec3(0.0f, 0.91f, 0.0f), {0.6f, 0.02f, 0.74f}});
  basin.SetActive(false);

  auto& wash = sink.AddComponent<game::HandWash>();
  wash.HandWashBtn = &ActionButton(*site.playerPanel, "HandWashBtn", "Wash your hands",
                                   Call(wash, &game::HandWash::OnHandWashBtn));
  wash.towel = &towel;
  wash.RunningWater = &stream;
  wash.SinkWater = &basin;
  // A second pair, apart from the one with the towel around it, so each chore switches and
  // animates its own.
  engine::GameObject& hands = Hands(*site.playerCamera, "Hands", "HandWash");
  wash.Hands = &hands;
  wash.anim = hands.GetComponent<engine::Animator>();
}

}  // namespace

void BuildWashTheHands(ErrandSite& site) {
  engine::GameObject& towel = Towel(site);
  Sink(site, towel);
}

}  // namespace content::gameplay
