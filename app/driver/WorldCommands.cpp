// The driver's way of moving through the world like a player: walking on the navigation mesh,
// turning the view, and letting the vehicle steer itself.
#include <glm/gtx/norm.hpp>

#include "app/driver/Driver.h"
#include "engine/controls/FirstPersonController.h"
#include "engine/core/Runtime.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/VehicleDrive.h"

namespace app {
namespace {
constexpr float kArriveDistance = 1.0f;         // walking: metres on the ground plane
constexpr float kVehicleArriveDistance = 3.0f;  // driving
constexpr float kDefaultWalkSpeed = 4.0f;

// Inactive objects with the tag are passed over, and the first active one is taken.
engine::GameObject& ThePlayer(engine::Runtime& rt) {
  for (engine::GameObject* o : rt.FindWithTag("Player"))
    if (o->activeInHierarchy()) return *o;
  throw DriverError("no active object is tagged \"Player\"");
}

// Height is ignored: (0, 0, 0) and (3, 10, 4) are 5 apart.
float FlatDistance(glm::vec3 a, glm::vec3 b) {
  return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// Turns the object about the vertical axis to face along a ground-plane direction.
void FaceAlong(engine::GameObject& o, glm::vec3 direction) {
  // A direction shorter than 0.0001 on the ground has no usable heading; the object keeps its
  // rotation instead of snapping to yaw 0.
  if (glm::length2(glm::vec2(direction.x, direction.z)) < 1e-8f) return;
  // The yaw is measured from +z toward +x: (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90.
  float yaw = glm::degrees(std::atan2(direction.x, direction.z));
  o.transform().setEulerAngles({0, yaw, 0});
}

double SecondsField(const Json& r) {
  double s = Driver::NumberField(r, "seconds");
  // The negated comparison refuses NaN as well as negative numbers.
  if (!(s >= 0) || s > 3600) throw DriverError("field \"seconds\" must be between 0 and 3600");
  return s;
}

// Plans the path once, then moves the player a step along it before each frame. Running out of
// time is not an error: the answer's "arrived" tells whether the target was reached.
Json Walk(Driver& d, const Json& r) {
  engine::Runtime& rt = d.runtime();
  engine::GameObject& player = ThePlayer(rt);
  const glm::vec3 target = d.ObjectField(r, "to").transform().position();
  const double seconds = SecondsField(r);
  auto& nav = rt.service<engine::Navigation>();
  auto path = nav.FindPath(player.transform().position(), target);
  if (!path)
    throw DriverError("no walkable way to \"" + r["to"].get<std::string>() + "\": " + path.error());

  // A frame can destroy the player, so the loop and the final answer test this reference and do
  // not touch `player` again.
  engine::Ref<engine::GameObject> walker(&player);
  float speed = kDefaultWalkSpeed;
  if (auto* fps = player.GetComponent<engine::FirstPersonController>()) speed = fps->walkSpeed;
  std::vector<glm::vec3> corners = path->corners;
  size_t next = 0;
  double elapsed = 0;
  d.ResetFrameCounter();
  auto arrived = [&] {
    return walker && FlatDistance(walker->transform().position(), target) <= kArriveDistance;
  };
  while (!arrived() && elapsed + 1e-9 < seconds && !rt.quitRequested() && walker) {
    // The step this frame will take, in game time, toward the next corner of the path.
    float step = speed * static_cast<float>(rt.options().frameTime) * rt.clock().timeScale;
    // Corners closer than 0.05 count as reached, and several may be skipped in one frame.
    glm::vec3 at = walker->transform().position();
    while (next < corners.size() && FlatDistance(at, corners[next]) < 0.05f) ++next;
    // The path can end away from the target itself; arrived() then decides the answer from the
    // remaining distance.
    if (next == corners.size()) break;
    glm::vec3 to = corners[next] - at;
    to.y = 0;
    float distance = glm::length(to);
    // The step is cut to the distance left so that a corner is not overshot: at speed 4 and 1/60 s
    // a step is about 0.067, but with 0.02 left it is 0.02. The zero case avoids a division by
    // zero.
    glm::vec3 move = distance > 0 ? to / distance * std::min(step, distance) : glm::vec3(0);
    FaceAlong(*walker, to);
    if (auto* cc = walker->GetComponent<engine::CharacterController>(); cc && cc->enabled())
      cc->Move(move);
    else
      walker->transform().Translate(move);
    elapsed += d.RunOneFrame();
  }
  Json answer = d.TimeFields();
  answer["arrived"] = arrived();
  return answer;
}

Json Look(Driver& d, const Json& r) {
  engine::GameObject& player = ThePlayer(d.runtime());
  glm::vec3 target = d.ObjectField(r, "at").transform().position();
  // The controller does its own aiming; without one, only the yaw is turned toward the target.
  if (auto* fps = player.GetComponent<engine::FirstPersonController>())
    fps->LookAt(target);
  else
    FaceAlong(player, target - player.transform().position());
  return Json{{"euler",
               {player.transform().eulerAngles().x, player.transform().eulerAngles().y,
                player.transform().eulerAngles().z}}};
}

engine::VehicleDrive& TheVehicle(engine::Runtime& rt) {
  for (auto* drive : rt.FindObjectsOfType<engine::VehicleDrive>())
    if (drive->isActiveAndEnabled()) return *drive;
  throw DriverError("the player is not in the vehicle (no vehicle drive is on)");
}

Json Drive(Driver& d, const Json& r) {
  engine::Runtime& rt = d.runtime();
  // Held by reference for the same reason as the walker: the vehicle may go away during a frame.
  engine::Ref<engine::VehicleDrive> vehicle(&TheVehicle(rt));
  const glm::vec3 target = d.ObjectField(r, "to").transform().position();
  const double seconds = SecondsField(r);
  double elapsed = 0;
  d.ResetFrameCounter();
  auto arrived = [&] {
    return vehicle &&
           FlatDistance(vehicle->transform().position(), target) <= kVehicleArriveDistance;
  };
  while (!arrived() && elapsed + 1e-9 < seconds && !rt.quitRequested() && vehicle) {
    // Steer toward the target by the signed angle between the heading and the way to go.
    const engine::Transform& t = vehicle->transform();
    glm::vec3 forward = t.forward(), to = target - t.position();
    // Positive when the target lies toward +x of a +z heading: forward (0, 0, 1) and to (1, 0, 0)
    // give atan2(1, 0), or 90 degrees. Both arguments scale with the length of `to`, so it needs
    // no normalising.
    float angle =
        std::atan2(forward.z * to.x - forward.x * to.z, forward.x * to.x + forward.z * to.z);
    // Steering is the share of full lock: with a 30 degree limit, 15 degrees gives 0.5 and 90
    // degrees is clamped to 1.
    float steering = glm::clamp(angle / glm::radians(vehicle->maxSteerAngle), -1.0f, 1.0f);
    float distance = FlatDistance(t.position(), target);
    // Throttle drops within 10 of the target, so the vehicle nears the arrival radius more slowly.
    float throttle = distance < 10.0f ? 0.4f : 1.0f;
    vehicle->SetInputs(throttle, 0.0f, steering);
    elapsed += d.RunOneFrame();
  }
  // Without this the last throttle and steering would stay set after the command ends.
  if (vehicle) vehicle->ClearInputs();
  Json answer = d.TimeFields();
  answer["arrived"] = arrived();
  return answer;
}
}  // namespace

void RegisterWorldCommands(Driver& driver) {
  Driver* d = &driver;
  driver.Register("walk", [d](const Json& r) { return Walk(*d, r); });
  driver.Register("look", [d](const Json& r) { return Look(*d, r); });
  driver.Register("drive", [d](const Json& r) { return Drive(*d, r); });
}

}  // namespace app
