/*
 * Sets up the wolf errand by making the animal and its motions, the route it follows, a camera at
 * the route's end, the branches to pick up and the stick that stops it. BuildWolfAttack drives the
 * rest: the wolf comes first because WolfAI is added to the object Wolf returns, and the script is
 * then handed its way points and camera. kRoute feeds both of these, so moving its last point
 * moves the attack and the view of it together. The wolf's animation and its script meet only
 * through the trigger names in WolfMotions.
 */
#include "content/gameplay/Wolf.h"

#include <array>

#include "content/gameplay/AnimalRig.h"
#include "content/gameplay/Pickable.h"
#include "content/gameplay/Props.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/creatures/KillWolf.h"
#include "game/creatures/WolfAI.h"
#include "game/player/PlayerManager.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;

constexpr glm::vec4 kFur{0.45f, 0.45f, 0.48f, 1.0f};
constexpr glm::vec4 kDarkFur{0.28f, 0.28f, 0.3f, 1.0f};
constexpr glm::vec4 kPale{0.78f, 0.77f, 0.74f, 1.0f};
constexpr glm::vec4 kEye{0.95f, 0.8f, 0.2f, 1.0f};
constexpr glm::vec4 kNose{0.08f, 0.08f, 0.08f, 1.0f};

// The den is not part of kRoute, so the first leg, from (43, -43) to (39, -34), is about 10 units
// long.
constexpr glm::vec3 kDen{43.0f, 0.0f, -43.0f};
// Out of the woods, past the pasture and the player, to the hens' run.
const std::array<glm::vec3, 5> kRoute = {
    glm::vec3(39.0f, 0.0f, -34.0f), glm::vec3(34.0f, 0.0f, -22.0f), glm::vec3(29.5f, 0.0f, -12.0f),
    glm::vec3(25.0f, 0.0f, -2.0f), glm::vec3(16.0f, 0.0f, 10.0f)};
// Den to hen run measures about 60 units along the route, so at 1.7 units a second the player has
// roughly 35 seconds.
constexpr float kWolfSpeed = 1.7f;
// Lies about 3.6 units from the third way point (29.5, -12), so the wolf passes close by the
// sticks.
constexpr glm::vec3 kSticks{31.5f, 0.0f, -9.0f};

// Needs a figure that already has children named "Head" and "Tail", since both are dereferenced
// without a check. Parts hung on those joints are placed relative to them and move with them,
// while the chest and mane sit on the figure itself.
void Looks(engine::GameObject& figure) {
  engine::GameObject& head = *figure.FindChild("Head");
  Prop(head, "Skull", PrimitiveKind::Cube, kFur, {{0.0f, 0.05f, 0.12f}, {0.36f, 0.32f, 0.34f}});
  Prop(head, "Snout", PrimitiveKind::Cube, kPale, {{0.0f, -0.04f, 0.38f}, {0.18f, 0.16f, 0.26f}});
  Prop(head, "Nose", PrimitiveKind::Sphere, kNose, {{0.0f, 0.0f, 0.52f}, glm::vec3(0.07f)});
  // The sign mirrors each part across the head: for -1 the ear sits at x -0.11 and rolls by +12
  // degrees, for 1 at x 0.11 by -12, so both tips lean outwards.
  for (int s : {-1, 1}) {
    const std::string side = s < 0 ? "Left" : "Right";
    Prop(head, side + "Ear", PrimitiveKind::Cone, kDarkFur,
         {{s * 0.11f, 0.3f, 0.06f}, {0.12f, 0.2f, 0.08f}, {0.0f, 0.0f, s * -12.0f}});
    Prop(head, side + "Eye", PrimitiveKind::Sphere, kEye,
         {{s * 0.1f, 0.1f, 0.29f}, glm::vec3(0.06f)});
  }
  Prop(figure, "Chest", PrimitiveKind::Cube, kPale, {{0.0f, 0.72f, 0.45f}, {0.4f, 0.3f, 0.3f}});
  Prop(figure, "Mane", PrimitiveKind::Cube, kDarkFur, {{0.0f, 0.98f, 0.35f}, {0.46f, 0.14f, 0.5f}});
  engine::GameObject& tail = *figure.FindChild("Tail");
  Prop(tail, "Tail", PrimitiveKind::Capsule, kDarkFur,
       {{0.0f, -0.12f, -0.28f}, {0.12f, 0.2f, 0.12f}, {-60.0f, 0.0f, 0.0f}});
  Prop(tail, "TailTip", PrimitiveKind::Sphere, kPale, {{0.0f, -0.28f, -0.5f}, glm::vec3(0.1f)});
}

// Trotting its route; loping on "Run"; lunging on "Attack" or "attack"; on "Dead" it slinks
// along low with its tail down; on "Idle" it stands.
std::shared_ptr<engine::AnimatorController> WolfMotions() {
  GaitSpec trot;
  trot.seconds = 0.7f;
  trot.legSwing = 22.0f;
  trot.headPitch = 8.0f;
  // A copy of the trot, so the lope keeps its head pitch of 8; a later change to the trot's
  // settings reaches the lope and the slink too.
  GaitSpec lope = trot;
  lope.seconds = 0.45f;
  lope.legSwing = 34.0f;
  lope.bob = 0.06f;
  // Starts from the GaitSpec defaults and not from the trot, so whatever is not set here does not
  // follow the trot.
  GaitSpec lunge;
  lunge.seconds = 0.6f;
  lunge.legSwing = 10.0f;
  lunge.lunge = 0.25f;
  lunge.headPitch = -10.0f;
  lunge.headNod = 14.0f;
  GaitSpec slink = trot;
  slink.bodyLower = 0.18f;
  slink.headPitch = 25.0f;
  slink.tailSwing = 3.0f;
  GaitSpec stand;
  stand.legSwing = 0.0f;
  stand.bob = 0.0f;
  stand.seconds = 2.0f;
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->State("Trot", Gait("Trot", trot))
      .State("Lope", Gait("Lope", lope))
      .State("Lunge", Gait("Lunge", lunge))
      .State("Slink", Gait("Slink", slink))
      .State("Stand", Gait("Stand", stand));
  // Both spellings of the attack trigger lead to the same lunge, so either one works. No
  // transition added here leads out of Lunge, Slink or Stand.
  for (const char* from : {"Trot", "Lope"}) {
    controller->Transition(from, "Slink", "Dead")
        .Transition(from, "Lunge", "Attack")
        .Transition(from, "Lunge", "attack");
  }
  // These two start from Trot alone: a wolf that is already loping has no transition to Stand.
  controller->Transition("Trot", "Lope", "Run").Transition("Trot", "Stand", "Idle");
  return controller;
}

engine::GameObject& Wolf(engine::GameObject& holder) {
  AnimalSpec spec;
  spec.name = "Wolf";
  spec.tag = "Wolf";
  spec.at = kDen;
  spec.shape.torso = {0.42f, 0.4f, 1.1f};
  spec.shape.legLength = 0.55f;
  spec.shape.legWidth = 0.11f;
  spec.shape.coat = kFur;
  spec.shape.legs = kFur;
  spec.shape.hooves = kDarkFur;
  spec.bodySize = {0.6f, 1.1f, 1.5f};
  spec.speed = kWolfSpeed;
  spec.radius = 0.4f;
  spec.motions = WolfMotions();
  // MakeAnimal has to run before Looks, which searches the finished figure for its joints. The
  // root is returned and not the figure, so that scripts go on the object above the visible body.
  const Animal wolf = MakeAnimal(holder, spec);
  Looks(*wolf.figure);
  return *wolf.root;
}

// Watches the hens' run, where the route ends.
engine::GameObject& AttackCamera(engine::GameObject& holder) {
  engine::GameObject& cam = holder.scene().Create("DeadCam", &holder);
  // With the route ending at (16, 0, 10) the camera stands at (12, 2.4, 14.5). The position is set
  // before LookAt because the direction is worked out from it.
  cam.transform().localPosition = kRoute.back() + glm::vec3(-4.0f, 2.4f, 4.5f);
  cam.transform().LookAt(kRoute.back() + glm::vec3(0.0f, 0.5f, 0.0f));
  auto& view = cam.AddComponent<engine::Camera>();
  view.fieldOfView = 55.0f;
  view.nearClipPlane = 0.1f;
  view.depth = 2.0f;
  cam.SetActive(false);
  return cam;
}

// A few fallen branches by the player: the item that hands over the stick to throw.
void Sticks(ErrandSite& site) {
  engine::GameObject& item = LevelItem(site, "Sticks", kSticks);
  // Each branch is shifted, raised and turned so the pile looks loose: the first lies at x -0.1,
  // height 0.05, turned -30 degrees, the third at x 0.1, height 0.17, turned 40.
  for (int i = 0; i < 3; ++i)
    Prop(item, "Branch" + std::to_string(i + 1), PrimitiveKind::Cylinder, palette::kWood,
         {{0.1f * i - 0.1f, 0.05f + 0.06f * i, 0.0f},
          {0.07f, 0.55f, 0.07f},
          {90.0f, 35.0f * i - 30.0f, 0.0f}});
}

// The stick in the player's hand is what stops the wolf, by touch or by its zone.
void ArmTheStick(game::PlayerManager* player) {
  // Without a player, or with no stick set on it, nothing is armed and the build carries on.
  engine::GameObject* stick = player ? player->StickFPS.get() : nullptr;
  if (!stick) return;
  stick->tag = "Stick";
  // An existing KillWolf means the stick was armed before, so a second build does not add another
  // zone and script. The tag is set above this check and is renewed either way.
  if (stick->GetComponent<game::KillWolf>()) return;
  auto& zone = stick->AddComponent<engine::BoxCollider>();
  zone.isTrigger = true;
  zone.size = {0.8f, 0.8f, 1.2f};
  stick->AddComponent<game::KillWolf>();
}

}  // namespace

void BuildWolfAttack(ErrandSite& site) {
  engine::GameObject& holder = *site.holder;
  engine::GameObject& wolf = Wolf(holder);
  auto& script = wolf.AddComponent<game::WolfAI>();
  // The order of kRoute is the order of the way points, so an entry added in the middle renumbers
  // those after it.
  script.waypoints = WayPoints(holder, "WolfWayPoint", {kRoute.begin(), kRoute.end()});
  script.DeadCam = &AttackCamera(holder);
  Sticks(site);
  ArmTheStick(site.playerManager);
}

}  // namespace content::gameplay
