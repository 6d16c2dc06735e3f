/*
 * Builds one tractor per scene and ties it to the level that asks for it. Build makes the tractor,
 * its enter zone and its camera, then stores them in the zone's SwitchCntrols, where vehicle,
 * camera, player and buttons meet. The pedals are linked after that, since they need both the
 * panel's controls and the tractor's drive. Positions under the tractor are measured from its body
 * origin, so the ground lies at local y = -kRideHeight.
 */
#include "content/gameplay/Vehicle.h"

#include "content/gameplay/Bindings.h"
#include "content/gameplay/Companion.h"
#include "content/gameplay/Props.h"
#include "content/level/Widgets.h"
#include "engine/controls/OnScreenControls.h"
#include "engine/controls/VehicleControls.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FollowCamera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleDrive.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/chores/RemoveJharian.h"
#include "game/chores/SwitchCntrols.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;
namespace ui = content::level;

constexpr const char* kTractorName = "Tractor";
constexpr glm::vec4 kGreen{0.16f, 0.52f, 0.22f, 1.0f};
constexpr glm::vec4 kDarkGreen{0.1f, 0.36f, 0.15f, 1.0f};
constexpr glm::vec4 kYellow{0.98f, 0.8f, 0.12f, 1.0f};
constexpr glm::vec4 kTyre{0.12f, 0.12f, 0.12f, 1.0f};
constexpr glm::vec4 kSteel{0.3f, 0.32f, 0.35f, 1.0f};
constexpr glm::vec4 kGlass{0.7f, 0.88f, 0.95f, 0.5f};
constexpr glm::vec4 kLamp{1.0f, 0.97f, 0.8f, 1.0f};

// The chassis body's origin rides this high over the ground when the tractor stands.
constexpr float kRideHeight = 0.88f;
// The rear wheels' radius, also given to the drive; the front wheels are drawn with their own
// 0.36.
constexpr float kWheelRadius = 0.55f;
constexpr glm::vec3 kChassisSize{1.5f, 0.8f, 3.2f};

// A tyre with its hub, lying along the local x axis (the axle) of `parent`.
void Tyre(engine::GameObject& parent, const std::string& name, float radius, float width) {
  // The cylinder is two units tall at scale 1, so its y scale is half the width, while x and z
  // take the full diameter. The roll of 90 degrees lays it along x. The hub's extra 0.02 makes it
  // stand out by that much on both sides of the tyre.
  Prop(parent, name, PrimitiveKind::Cylinder, kTyre,
       {{}, {2.0f * radius, 0.5f * width, 2.0f * radius}, {0.0f, 0.0f, 90.0f}});
  Prop(parent, name + "Hub", PrimitiveKind::Cylinder, kYellow,
       {{}, {1.1f * radius, 0.5f * width + 0.02f, 1.1f * radius}, {0.0f, 0.0f, 90.0f}});
}

// The big rear wheels turn with the drive; the small front ones are part of the body.
std::vector<engine::VehicleWheel> Wheels(engine::GameObject& tractor) {
  // The list holds the front pair, then the rear pair, left before right. A connection is the
  // point on the body where a wheel is attached, at y = -0.1, and is separate from where the wheel
  // is drawn.
  std::vector<engine::VehicleWheel> wheels;
  const float y = -0.1f;
  for (int side : {-1, 1}) {
    engine::VehicleWheel front;
    front.connection = {side * 0.8f, y, 1.15f};
    front.front = true;
    wheels.push_back(front);
    const float groundY = -kRideHeight;
    // The centre is one radius above the ground, at -0.88 + 0.36 = -0.52, so the tyre just touches
    // it. No visual is set on this wheel, which leaves the drawn one fixed to the body.
    Tyre(Group(tractor, side < 0 ? "FrontLeftWheel" : "FrontRightWheel",
               {side * 0.8f, groundY + 0.36f, 1.15f}),
         "Tyre", 0.36f, 0.26f);
  }
  for (int side : {-1, 1}) {
    // Again one radius up, at -0.88 + 0.55 = -0.33. This group becomes the wheel's visual, so tyre
    // and hub have to be its children to turn with it.
    engine::GameObject& visual = Group(tractor, side < 0 ? "RearLeftWheel" : "RearRightWheel",
                                       {side * 0.98f, -kRideHeight + kWheelRadius, -0.9f});
    Tyre(visual, "Tyre", kWheelRadius, 0.45f);
    engine::VehicleWheel rear;
    rear.connection = {side * 0.98f, y, -0.9f};
    rear.visual = &visual;
    wheels.push_back(rear);
  }
  return wheels;
}

// Draws the tractor from props alone; what other bodies bump into is the chassis box that Tractor
// adds, so a change of shape here needs a look at that box too.
void Body(engine::GameObject& tractor) {
  engine::GameObject& body = Group(tractor, "Body");
  // Bonnet with its grille, lamps and exhaust in front; the cab over the rear axle.
  CastsShadow(
      Prop(body, "Frame", PrimitiveKind::Cube, kSteel, {{0.0f, -0.3f, 0.3f}, {0.9f, 0.25f, 3.0f}}));
  Prop(body, "Bonnet", PrimitiveKind::Cube, kGreen, {{0.0f, 0.05f, 0.75f}, {0.95f, 0.7f, 1.7f}});
  // The bonnet ends at z = 1.6 and the grille reaches 1.63, so it shows in front of the bonnet
  // instead of sharing its face.
  Prop(body, "Grille", PrimitiveKind::Cube, kSteel, {{0.0f, 0.05f, 1.61f}, {0.8f, 0.55f, 0.04f}});
  for (int side : {-1, 1})
    Prop(body, side < 0 ? "LeftLamp" : "RightLamp", PrimitiveKind::Sphere, kLamp,
         {{side * 0.32f, 0.25f, 1.62f}, glm::vec3(0.16f)});
  Prop(body, "Exhaust", PrimitiveKind::Cylinder, kTyre, {{0.3f, 0.8f, 1.1f}, {0.1f, 0.45f, 0.1f}});
  Prop(body, "Engine", PrimitiveKind::Cube, kDarkGreen, {{0.0f, -0.1f, -0.5f}, {1.1f, 0.6f, 1.0f}});
  for (int side : {-1, 1})
    Prop(body, side < 0 ? "LeftFender" : "RightFender", PrimitiveKind::Cube, kGreen,
         {{side * 0.98f, 0.08f, -0.9f}, {0.55f, 0.08f, 1.3f}});
  Prop(body, "Seat", PrimitiveKind::Cube, kTyre, {{0.0f, 0.35f, -0.95f}, {0.55f, 0.15f, 0.5f}});
  Prop(body, "SeatBack", PrimitiveKind::Cube, kTyre, {{0.0f, 0.65f, -1.2f}, {0.55f, 0.5f, 0.1f}});
  Prop(body, "SteeringWheel", PrimitiveKind::Cylinder, kTyre,
       {{0.0f, 0.85f, -0.35f}, {0.4f, 0.02f, 0.4f}, {-35.0f, 0.0f, 0.0f}});
  // The posts stand 0.62 before and behind the rear axle at z = -0.9 and reach up to 1.95, a
  // little into the roof, whose underside is at 1.93.
  for (int x : {-1, 1})
    for (int z : {-1, 1})
      Prop(body, std::string("CabPost") + (z < 0 ? "Back" : "Front") + (x < 0 ? "Left" : "Right"),
           PrimitiveKind::Cube, kTyre,
           {{x * 0.68f, 1.0f, -0.9f + z * 0.62f}, {0.06f, 1.9f, 0.06f}});
  Prop(body, "CabRoof", PrimitiveKind::Cube, kGreen, {{0.0f, 1.97f, -0.9f}, {1.55f, 0.08f, 1.45f}});
  Prop(body, "Windscreen", PrimitiveKind::Cube, kGlass,
       {{0.0f, 1.35f, -0.28f}, {1.3f, 1.1f, 0.03f}});
}

// The mower deck hangs in front; its zone clears every weed that it passes over.
void WeedCutter(engine::GameObject& tractor) {
  engine::GameObject& deck = Group(tractor, "MowerDeck", {0.0f, -kRideHeight + 0.22f, 2.35f});
  Prop(deck, "Deck", PrimitiveKind::Cube, kYellow, {{}, {2.4f, 0.18f, 0.9f}});
  Prop(deck, "Arm", PrimitiveKind::Cube, kSteel,
       {{0.0f, 0.3f, -0.55f}, {0.12f, 0.12f, 0.8f}, {-30.0f, 0.0f, 0.0f}});
  // The zone is an object apart from the deck, so its box can be larger than what is drawn. It
  // spans the ground up to 1.0 and z from 1.2 to 4.2, reaching past the deck's front edge at 2.8.
  // As a trigger on the "Ignore Raycast" layer it neither pushes things nor stops default
  // raycasts.
  engine::GameObject& zone = tractor.scene().Create("WeedCutter", &tractor);
  zone.layer = engine::LayerMask::NameToLayer("Ignore Raycast");
  zone.transform().localPosition = {0.0f, -kRideHeight + 0.5f, 2.7f};
  auto& box = zone.AddComponent<engine::BoxCollider>();
  box.isTrigger = true;
  box.size = {3.0f, 1.0f, 3.0f};
  zone.AddComponent<game::RemoveJharian>();
}

engine::GameObject& Tractor(engine::Scene& scene) {
  engine::GameObject& tractor = scene.Create(kTractorName);
  tractor.tag = "Car";
  // Lifting the origin by the ride height puts the wheels' lowest points on the ground at the
  // parking place.
  tractor.transform().localPosition = kTractorParking + glm::vec3(0.0f, kRideHeight, 0.0f);
  tractor.transform().setLocalEulerAngles({0.0f, kTractorYaw, 0.0f});
  auto& chassis = tractor.AddComponent<engine::BoxCollider>();
  // With its centre at 0.05 the box ends 0.35 below the origin, which is 0.53 above the ground, so
  // it does not drag while the wheels carry the body.
  chassis.size = kChassisSize;
  chassis.center = {0.0f, 0.05f, 0.1f};
  auto& body = tractor.AddComponent<engine::Rigidbody>();
  body.mass = 1200.0f;
  auto& drive = tractor.AddComponent<engine::VehicleDrive>();
  drive.wheelRadius = kWheelRadius;
  drive.topSpeed = 9.0f;
  drive.maxEngineForce = 2200.0f;
  drive.maxSteerAngle = 35.0f;
  drive.wheels = Wheels(tractor);
  // The drive has its own switch besides the object's: turning the tractor on for a level shows it
  // parked, without starting the drive.
  drive.setEnabled(false);
  Body(tractor);
  WeedCutter(tractor);
  return tractor;
}

// The camera is a root object, not a child of the tractor, and follows through its target pointer.
// It stays inactive so that the walking view is kept until it is switched on.
engine::GameObject& FollowCam(engine::Scene& scene, engine::GameObject& tractor) {
  engine::GameObject& cam = scene.Create("VehicleCam");
  auto& view = cam.AddComponent<engine::Camera>();
  view.fieldOfView = 60.0f;
  view.nearClipPlane = 0.1f;
  view.depth = 1.0f;
  auto& follow = cam.AddComponent<engine::FollowCamera>();
  follow.target = &tractor;
  follow.distance = 7.5f;
  follow.height = 3.6f;
  follow.lookHeight = 1.2f;
  cam.SetActive(false);
  return cam;
}

// The zone by the seat, and the place beside the tractor where the driver gets down, outside it.
game::SwitchCntrols& EnterZone(engine::GameObject& tractor) {
  // As a child of the tractor the zone moves with it, so the driver can get in again wherever it
  // was left.
  engine::GameObject& zone = tractor.scene().Create("EnterZone", &tractor);
  zone.layer = engine::LayerMask::NameToLayer("Ignore Raycast");
  auto& box = zone.AddComponent<engine::BoxCollider>();
  box.isTrigger = true;
  box.size = {6.0f, 2.6f, 7.0f};
  engine::GameObject& exit = tractor.scene().Create("ExitPosition", &tractor);
  // The zone reaches 3.0 to the side, so this point is 0.8 beyond its edge. A driver set down
  // inside would be in the enter zone again at once.
  exit.transform().localPosition = {-3.8f, 0.0f, -0.6f};
  auto& vehicleSwitch = zone.AddComponent<game::SwitchCntrols>();
  vehicleSwitch.ExitPosition = &exit;
  return vehicleSwitch;
}

// Dark glass with light labels, like the hint button's backing: they read over grass and sky.
engine::VehicleControlsLook PedalsLook() {
  engine::VehicleControlsLook look;
  look.buttonColour = {0.1f, 0.12f, 0.16f, 0.5f};
  look.labelColour = {1.0f, 1.0f, 1.0f, 1.0f};
  return look;
}

// The steering arrows are single marks: larger than the pedals' words.
void ScaleArrowLabels(engine::VehicleControls& pedals) {
  // A missing arrow, or one without a "Label" child, is passed over; a label that is found must
  // have a Text.
  for (engine::Selectable* arrow : {pedals.left.get(), pedals.right.get()})
    if (engine::GameObject* label = arrow ? arrow->gameObject().FindChild("Label") : nullptr)
      label->GetComponent<engine::Text>()->fontSize = 60;
}

// The buttons and the two sets of on-screen controls, on the player's panel.
void Controls(engine::GameObject& panel, game::SwitchCntrols& vehicleSwitch) {
  const glm::vec2 bottomRight{1.0f, 1.0f};
  const glm::vec2 topRight{1.0f, 0.0f};
  // This is the same place that ActionButton uses for the tool buttons, so the two should not show
  // together.
  engine::Button& enter = ui::MakeButton(panel, "EnterCarBtn", "Drive",
                                         {{-220.0f, -230.0f}, {240.0f, 90.0f}, bottomRight},
                                         Call(vehicleSwitch, &game::SwitchCntrols::SwitchCamera));
  ui::MarkAsMainAction(enter);
  enter.gameObject().SetActive(false);
  engine::Button& exit =
      ui::MakeButton(panel, "ExitCarBtn", "Get out", {{-200.0f, 150.0f}, {200.0f, 80.0f}, topRight},
                     Call(vehicleSwitch, &game::SwitchCntrols::OnExitBtn));
  ui::MarkAsOtherAction(exit);
  exit.gameObject().SetActive(false);
  engine::VehicleControls& pedals = engine::AddVehicleControls(panel, PedalsLook());
  ScaleArrowLabels(pedals);
  pedals.gameObject().name = "VehicleUI";
  pedals.gameObject().SetActive(false);

  // The walking stick goes under an object of its own, so that driving can hide it.
  engine::GameObject& walking = ui::MakeFullScreen(panel, "FPSUI");
  // The stick must already be on the panel at this point. If it is not, FPSUI stays empty and
  // hiding it hides nothing.
  if (engine::GameObject* stick = panel.FindChild("MoveStick")) stick->SetParent(&walking, false);
  vehicleSwitch.EnterCarBtn = &enter.gameObject();
  vehicleSwitch.ExitCarBtn = &exit.gameObject();
  vehicleSwitch.VehicleUI = &pedals.gameObject();
  vehicleSwitch.FPSUI = &walking;
}

// Looks through the scene's roots by name, so the tractor is found even while switched off. It
// must therefore stay a root and keep kTractorName, or the next call builds a second one.
engine::GameObject* Built(engine::Scene& scene) {
  for (const auto& root : scene.roots())
    if (root->name == kTractorName) return root.get();
  return nullptr;
}

engine::GameObject& Build(ErrandSite& site) {
  engine::Scene& scene = *site.scene;
  engine::GameObject& tractor = Tractor(scene);
  game::SwitchCntrols& vehicleSwitch = EnterZone(tractor);
  vehicleSwitch.VehicleControl = &tractor;
  vehicleSwitch.VehicleCam = &FollowCam(scene, tractor);
  vehicleSwitch.FpsControl = site.player;
  if (site.playerPanel) Controls(*site.playerPanel, vehicleSwitch);
  // Without a player's panel Controls has not run, so there may be no VehicleUI and the link is
  // left out.
  if (auto* pedals = vehicleSwitch.VehicleUI
                         ? vehicleSwitch.VehicleUI->GetComponent<engine::VehicleControls>()
                         : nullptr)
    pedals->drive = tractor.GetComponent<engine::VehicleDrive>();
  tractor.SetActive(false);
  return tractor;
}

}  // namespace

// A later call in the same scene only attaches its holder to the tractor already there; the player
// and panel remain those of the first call.
void ParkFarmVehicle(ErrandSite& site) {
  engine::GameObject* tractor = Built(*site.scene);
  if (!tractor) tractor = &Build(site);
  Accompany(*site.holder, *tractor);
}

}  // namespace content::gameplay
