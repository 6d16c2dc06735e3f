/*
 * Builds the runaway cow, her waypoints, her home point and the whistle. CowShape gives the frame
 * its proportions and Looks hangs patches, head parts and tail on it; BuildCowLooks and Cow both
 * use that pair, so a cow made either way looks the same. BuildRunawayCow creates the cow first,
 * since her script and the player manager both need the finished object, and adds the whistle
 * last.
 */
#include "content/gameplay/Cow.h"

#include <array>
#include <tuple>

#include "content/gameplay/AnimalRig.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Pickable.h"
#include "content/gameplay/Props.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/creatures/EnemyScript.h"
#include "game/player/PlayerManager.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;

constexpr glm::vec4 kHide{0.97f, 0.96f, 0.93f, 1.0f};
constexpr glm::vec4 kPatch{0.12f, 0.1f, 0.1f, 1.0f};
constexpr glm::vec4 kPink{0.95f, 0.66f, 0.66f, 1.0f};
constexpr glm::vec4 kHorn{0.92f, 0.88f, 0.76f, 1.0f};
constexpr glm::vec4 kBell{0.88f, 0.7f, 0.2f, 1.0f};

// Her loop on the far pasture, and home before the barn doors.
const std::array<glm::vec3, 4> kLoop = {layout::kPasture + glm::vec3(-4.0f, 0.0f, 4.0f),
                                        layout::kPasture + glm::vec3(5.0f, 0.0f, 6.0f),
                                        layout::kPasture + glm::vec3(6.0f, 0.0f, -5.0f),
                                        layout::kPasture + glm::vec3(-3.0f, 0.0f, -8.0f)};
// Works out to (-18, 0, 2): the barn's centre is at x = -27 and its doors face +x, so 9 m along x
// is outside them.
constexpr glm::vec3 kHome = layout::kBarn + glm::vec3(9.0f, 0.0f, 0.0f);
constexpr float kCowSpeed = 2.6f;
// A few steps from where the player starts, on the way out to the pasture.
constexpr glm::vec3 kWhistlePost{29.5f, 0.0f, -8.5f};

// The figure must already have its "Head" and "Tail" children from BuildAnimalFrame, because both
// are looked up by name and used directly.
void Looks(engine::GameObject& figure) {
  const glm::vec3 torso{0.9f, 0.85f, 1.9f};
  const float hip = 0.75f;
  // 0.75 + 0.85 * 0.4 = 1.09. The torso's top is then 1.09 + 0.425 = 1.515, and the back patch,
  // centred at 1.52 and 0.02 thick, spans 1.51 to 1.53, so it shows just above the hide. The side
  // patches do the same at x = 0.46 against a half width of 0.45.
  const float middle = hip + torso.y * 0.4f;  // where the frame puts the torso's centre
  for (const auto& [name, at, size] :
       {std::tuple{"PatchBack", glm::vec3(0.2f, middle + 0.43f, -0.3f),
                   glm::vec3(0.5f, 0.02f, 0.6f)},
        std::tuple{"PatchLeft", glm::vec3(-0.46f, middle + 0.05f, 0.3f),
                   glm::vec3(0.02f, 0.45f, 0.6f)},
        std::tuple{"PatchRight", glm::vec3(0.46f, middle - 0.05f, -0.5f),
                   glm::vec3(0.02f, 0.5f, 0.5f)}})
    Prop(figure, name, PrimitiveKind::Cube, kPatch, {at, size});
  Prop(figure, "Udder", PrimitiveKind::Sphere, kPink,
       {{0.0f, hip + 0.05f, -0.55f}, {0.4f, 0.25f, 0.4f}});

  // Parts made under the head use its coordinates and move with it whenever a motion turns it.
  engine::GameObject& head = *figure.FindChild("Head");
  Prop(head, "Skull", PrimitiveKind::Cube, kHide, {{0.0f, 0.05f, 0.25f}, {0.5f, 0.5f, 0.55f}});
  Prop(head, "Muzzle", PrimitiveKind::Cube, kPink, {{0.0f, -0.1f, 0.58f}, {0.46f, 0.3f, 0.2f}});
  Prop(head, "FacePatch", PrimitiveKind::Cube, kPatch, {{0.12f, 0.2f, 0.53f}, {0.2f, 0.2f, 0.02f}});
  // The sign mirrors both the x offset and the roll: the left horn gets x = -0.18 and roll 25, the
  // right one x = 0.18 and roll -25.
  for (int s : {-1, 1}) {
    const std::string side = s < 0 ? "Left" : "Right";
    Prop(head, side + "Eye", PrimitiveKind::Sphere, kPatch,
         {{s * 0.2f, 0.12f, 0.5f}, glm::vec3(0.08f)});
    Prop(head, side + "Ear", PrimitiveKind::Cube, kHide,
         {{s * 0.34f, 0.15f, 0.15f}, {0.22f, 0.08f, 0.12f}, {0.0f, 0.0f, s * -20.0f}});
    Prop(head, side + "Horn", PrimitiveKind::Cone, kHorn,
         {{s * 0.18f, 0.38f, 0.18f}, {0.08f, 0.22f, 0.08f}, {0.0f, 0.0f, s * -25.0f}});
    Prop(head, side + "Nostril", PrimitiveKind::Sphere, kPatch,
         {{s * 0.1f, -0.08f, 0.68f}, glm::vec3(0.05f)});
  }
  Prop(head, "Bell", PrimitiveKind::Cone, kBell, {{0.0f, -0.35f, 0.1f}, {0.16f, 0.18f, 0.16f}});

  engine::GameObject& tail = *figure.FindChild("Tail");
  Prop(tail, "Tail", PrimitiveKind::Cylinder, kHide,
       {{0.0f, -0.3f, -0.05f}, {0.05f, 0.3f, 0.05f}, {15.0f, 0.0f, 0.0f}});
  Prop(tail, "Tuft", PrimitiveKind::Sphere, kPatch, {{0.0f, -0.62f, -0.12f}, glm::vec3(0.12f)});
}

// Walking her loop; running home on "Run"; lowing with her head up on "Muh"; standing on "Idle".
std::shared_ptr<engine::AnimatorController> CowMotions() {
  GaitSpec walk;
  walk.seconds = 1.1f;
  walk.legSwing = 18.0f;
  walk.headPitch = 12.0f;  // grazing as she goes
  GaitSpec run;
  run.seconds = 0.55f;
  run.legSwing = 32.0f;
  run.bob = 0.08f;
  run.tailSwing = 25.0f;
  GaitSpec moo;
  moo.seconds = 1.4f;
  moo.legSwing = 0.0f;
  moo.bob = 0.0f;
  // Negative pitch raises the head; the positive values in the walk and the stand lower it.
  moo.headPitch = -18.0f;
  moo.headNod = 8.0f;
  moo.tailSwing = 20.0f;
  // Copied from the moo, so standing keeps its still legs, its 1.4 seconds and its tail swing;
  // only the head differs. A change to the moo above this line changes the stand too.
  GaitSpec stand = moo;
  stand.headPitch = 10.0f;
  stand.headNod = 2.0f;
  auto controller = std::make_shared<engine::AnimatorController>();
  // A transition gives the state left, the state entered and the name that fires it. "Idle" leads
  // to Stand from Walk only, and "Run" is likewise answered only while walking. These names must
  // match what the creature's script sends.
  controller->State("Walk", Gait("Walk", walk))
      .State("Run", Gait("Run", run))
      .State("Moo", Gait("Moo", moo))
      .State("Stand", Gait("Stand", stand))
      .Transition("Walk", "Run", "Run")
      .Transition("Walk", "Moo", "Muh")
      .Transition("Run", "Moo", "Muh")
      .Transition("Stand", "Moo", "Muh")
      .Transition("Walk", "Stand", "Idle");
  return controller;
}

// The torso size and leg length are repeated as numbers in Looks. Change them in both places, or
// the patches and udder no longer sit on the body's surface.
AnimalShape CowShape() {
  AnimalShape shape;
  shape.torso = {0.9f, 0.85f, 1.9f};
  shape.legLength = 0.75f;
  shape.coat = kHide;
  shape.legs = kHide;
  return shape;
}

}  // namespace

// Adds neither motions nor a script; a caller that wants her to move animates the returned figure.
engine::GameObject& BuildCowLooks(engine::GameObject& cow) {
  engine::GameObject& figure = BuildAnimalFrame(cow, CowShape());
  Looks(figure);
  return figure;
}

namespace {

// Answers the root, not the figure, because the script and the player manager deal with the whole
// animal.
engine::GameObject& Cow(engine::GameObject& holder) {
  AnimalSpec spec;
  spec.name = "RunawayCow";
  spec.at = kLoop[0];
  spec.yaw = 90.0f;
  spec.shape = CowShape();
  spec.bodySize = {0.9f, 1.6f, 2.3f};
  spec.speed = kCowSpeed;
  spec.radius = 0.6f;
  spec.motions = CowMotions();
  const Animal cow = MakeAnimal(holder, spec);
  Looks(*cow.figure);
  return *cow.root;
}

// A whistle on a string, hanging on the gate post by the path out to the pasture.
void Whistle(ErrandSite& site, glm::vec3 post) {
  // Not solid: the walking mesh is built before the level's own things are switched on.
  Prop(*site.holder, "WhistlePost", PrimitiveKind::Cube, palette::kDarkWood,
       {post + glm::vec3(0.0f, 0.6f, 0.0f), {0.25f, 1.2f, 0.25f}});
  // The post is 1.2 m high, so an origin at 1.25 m puts the whistle just above its top. The parts
  // below are placed from that origin.
  engine::GameObject& item = LevelItem(site, "Whistle", post + glm::vec3(0.0f, 1.25f, 0.0f));
  Prop(item, "Body", PrimitiveKind::Cylinder, palette::kMetal,
       {{0.0f, 0.0f, 0.0f}, {0.1f, 0.05f, 0.1f}, {90.0f, 0.0f, 0.0f}});
  Prop(item, "Mouthpiece", PrimitiveKind::Cube, palette::kMetal,
       {{0.0f, 0.03f, 0.1f}, {0.05f, 0.04f, 0.12f}});
  Prop(item, "Cord", PrimitiveKind::Cylinder, palette::kBlanketBlue,
       {{0.0f, -0.1f, 0.0f}, {0.015f, 0.1f, 0.015f}});
}

}  // namespace

void BuildRunawayCow(ErrandSite& site) {
  engine::GameObject& holder = *site.holder;
  engine::GameObject& cow = Cow(holder);
  auto& script = cow.AddComponent<game::EnemyScript>();
  // She is placed on kLoop[0], so she heads first for the next point, 9 m further along x and 2 m
  // along z.
  script.currentWaypoint = 1;
  script.waypoints = WayPoints(holder, "CowWayPoint", {kLoop.begin(), kLoop.end()});
  engine::GameObject& home = holder.scene().Create("CowHome", &holder);
  // kHome is in world metres but is set as a local position, so it is only right while the holder
  // sits unturned at the origin.
  home.transform().localPosition = kHome;
  script.HomeWayPoint = &home;
  // Without a player manager the level still gets its cow; only this link is left out.
  if (site.playerManager) site.playerManager->AiCow = &cow;
  Whistle(site, kWhistlePost);
}

}  // namespace content::gameplay
