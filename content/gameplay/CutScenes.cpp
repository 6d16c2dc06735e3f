#include "content/gameplay/CutScenes.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "content/gameplay/FarmLayout.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Camera.h"
#include "game/level/LevelTables.h"

namespace content::gameplay {
namespace {

namespace at = layout;

// A point of a shot: where the camera is and what it looks at.
struct ShotPoint {
  glm::vec3 eye;
  glm::vec3 target;
};

// Each level's shot glides from the first point through the second to the third.
struct Shot {
  ShotPoint from, via, to;
};

// Degrees that turn the camera's +z towards the target: pitch (down positive), then yaw.
glm::vec3 LookEuler(const ShotPoint& p) {
  const glm::vec3 d = glm::normalize(p.target - p.eye);
  return {glm::degrees(std::asin(-d.y)), glm::degrees(std::atan2(d.x, d.z)), 0.0f};
}

// Yaw angles are kept within 180 degrees of the previous key, so the glide takes the short way.
glm::vec3 NearestTurn(glm::vec3 euler, const glm::vec3& previous) {
  while (euler.y - previous.y > 180.0f) euler.y -= 360.0f;
  while (euler.y - previous.y < -180.0f) euler.y += 360.0f;
  return euler;
}

std::shared_ptr<engine::AnimationClip> ShotClip(int level, const Shot& shot, float seconds) {
  const glm::vec3 first = LookEuler(shot.from);
  const glm::vec3 middle = NearestTurn(LookEuler(shot.via), first);
  const glm::vec3 last = NearestTurn(LookEuler(shot.to), middle);
  return engine::AnimationClip::Keyframed(
      "OpeningShot" + std::to_string(level),
      {{0.0f, {shot.from.eye, first, glm::vec3(1.0f)}},
       {seconds * 0.5f, {shot.via.eye, middle, glm::vec3(1.0f)}},
       {seconds, {shot.to.eye, last, glm::vec3(1.0f)}}},
      engine::PoseMode::Absolute, engine::WrapMode::Once);
}

const glm::vec3 kMamaPillow = at::kMamaBed + glm::vec3(0.0f, 0.7f, 0.4f);
const glm::vec3 kKidsBeds = (at::kSonBed + at::kDaughterBed) * 0.5f + glm::vec3(0.0f, 0.6f, 0.0f);
const glm::vec3 kFrontDoor = at::kFarmhouse + glm::vec3(at::kFrontDoorX, 1.6f, -5.0f);

// Level by level: the errand's place, seen from the sky or through the house.
const std::array<Shot, game::kLevelCount> kShots = {{
    // 0: over the farm, in through the front door to the mother waking up.
    {{{18.0f, 14.0f, -6.0f}, at::kFarmhouse},
     {kFrontDoor + glm::vec3(0.0f, 0.4f, -6.0f), kFrontDoor + glm::vec3(0.0f, 0.0f, 4.0f)},
     {at::kFarmhouse + glm::vec3(-2.6f, 2.1f, -2.2f), kMamaPillow}},
    // 1: the yard in front of the house.
    {{{12.0f, 7.0f, 2.0f}, {-2.0f, 0.0f, 12.0f}},
     {{6.0f, 5.0f, 4.0f}, {-3.0f, 0.0f, 12.0f}},
     {{2.0f, 3.0f, 6.0f}, {-3.0f, 0.0f, 13.0f}}},
    // 2: from the mother's bed through the inner door to the children's room.
    {{at::kFarmhouse + glm::vec3(-2.4f, 2.3f, -2.6f), kMamaPillow},
     {at::kFarmhouse + glm::vec3(at::kPartitionX, 1.9f, at::kPartitionDoorZ), kKidsBeds},
     {at::kFarmhouse + glm::vec3(3.0f, 2.0f, -1.5f), kKidsBeds}},
    // 3: the chicken run.
    {{{8.0f, 6.0f, -2.0f}, at::kCoop},
     {{12.0f, 4.5f, 1.0f}, at::kCoop},
     {{15.0f, 3.0f, 4.0f}, at::kCoop}},
    // 4: the kitchen.
    {{at::kFarmhouse + glm::vec3(0.2f, 2.6f, -3.6f), at::kKitchenTable},
     {at::kFarmhouse + glm::vec3(-1.2f, 2.3f, -2.8f), at::kKitchenTable},
     {at::kFarmhouse + glm::vec3(-2.4f, 2.0f, -1.2f), at::kKitchenTable}},
    // 5: the field, where the water pipe runs.
    {{{22.0f, 9.0f, -6.0f}, at::kField},
     {{16.0f, 6.0f, -9.0f}, at::kField},
     {{12.0f, 4.0f, -12.0f}, at::kField}},
    // 6: the hen house.
    {{{30.0f, 5.0f, 2.0f}, at::kCoop},
     {{24.0f, 4.0f, 3.0f}, at::kCoop},
     {{18.0f, 2.6f, 5.0f}, at::kCoop}},
    // 7: the barn doors.
    {{{-8.0f, 6.0f, 12.0f}, at::kBarn},
     {{-12.0f, 4.0f, 8.0f}, at::kBarn},
     {{-16.0f, 2.6f, 4.0f}, at::kBarn}},
    // 8: across the whole field.
    {{{-8.0f, 11.0f, -8.0f}, at::kField},
     {{6.0f, 10.0f, -6.0f}, at::kField},
     {{20.0f, 8.0f, -10.0f}, at::kField}},
    // 9: the back field by the pond.
    {{{-4.0f, 8.0f, -6.0f}, at::kPond},
     {{-10.0f, 6.0f, -10.0f}, at::kPond},
     {{-14.0f, 4.0f, -14.0f}, at::kPond}},
    // 10: out to the pasture where the cow has run.
    {{{20.0f, 9.0f, 2.0f}, at::kPasture},
     {{26.0f, 7.0f, -6.0f}, at::kPasture},
     {{30.0f, 5.0f, -10.0f}, at::kPasture}},
    // 11: the woods behind the pasture.
    {{{30.0f, 6.0f, -6.0f}, {44.0f, 1.0f, -40.0f}},
     {{34.0f, 4.0f, -16.0f}, {44.0f, 1.0f, -40.0f}},
     {{38.0f, 3.0f, -26.0f}, {44.0f, 1.0f, -42.0f}}},
}};

}  // namespace

std::vector<engine::Ref<engine::GameObject>> BuildCutCams(engine::Scene& scene) {
  engine::GameObject& group = scene.Create("CutCams");
  std::vector<engine::Ref<engine::GameObject>> cams;
  for (int level = 0; level < game::kLevelCount; ++level) {
    const Shot& shot = kShots[static_cast<size_t>(level)];
    engine::GameObject& cam = scene.Create("CutCam" + std::to_string(level), &group);
    cam.transform().localPosition = shot.from.eye;
    cam.transform().setLocalEulerAngles(LookEuler(shot.from));
    cam.AddComponent<engine::Camera>().depth = kCutCamDepth;
    auto& move = cam.AddComponent<engine::Animation>();
    move.clip =
        ShotClip(level, shot, game::levels::kOpeningShotSeconds[static_cast<size_t>(level)]);
    move.playAutomatically = true;
    cam.SetActive(false);
    cams.emplace_back(&cam);
  }
  return cams;
}

}  // namespace content::gameplay
