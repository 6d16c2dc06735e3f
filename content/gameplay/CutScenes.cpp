/*
 * Builds one inactive camera per level plan, each with a three-key clip of its opening shot.
 * LookEuler turns each eye and target into angles, NearestTurn unwraps the yaw, and ShotClip joins
 * the poses.
 */
#include "content/gameplay/CutScenes.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/gameplay/Levels.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Camera.h"

namespace content::gameplay {
namespace {

// Degrees that turn the camera's +z towards the target: pitch (down positive), then yaw.
glm::vec3 LookEuler(const ShotPoint& p) {
  // Eye and target must differ, as a zero vector cannot be normalized. Looking from (0, 3, 0) to
  // (0, 0, 3) gives pitch 45 and yaw 0.
  const glm::vec3 d = glm::normalize(p.target - p.eye);
  return {glm::degrees(std::asin(-d.y)), glm::degrees(std::atan2(d.x, d.z)), 0.0f};
}

// Yaw angles are kept within 180 degrees of the previous key, so the glide takes the short way.
glm::vec3 NearestTurn(glm::vec3 euler, const glm::vec3& previous) {
  while (euler.y - previous.y > 180.0f) euler.y -= 360.0f;
  while (euler.y - previous.y < -180.0f) euler.y += 360.0f;
  // With a previous yaw of 170, a yaw of -170 becomes 190: a turn of 20 degrees instead of 340.
  return euler;
}

std::shared_ptr<engine::AnimationClip> ShotClip(int level, const Shot& shot, float seconds) {
  const glm::vec3 first = LookEuler(shot.from);
  const glm::vec3 middle = NearestTurn(LookEuler(shot.via), first);
  // Measured from the adjusted middle, not the first key, so a full turn added there carries on.
  const glm::vec3 last = NearestTurn(LookEuler(shot.to), middle);
  return engine::AnimationClip::Keyframed(
      "OpeningShot" + std::to_string(level),
      {{0.0f, {shot.from.eye, first, glm::vec3(1.0f)}},
       {seconds * 0.5f, {shot.via.eye, middle, glm::vec3(1.0f)}},
       {seconds, {shot.to.eye, last, glm::vec3(1.0f)}}},
      engine::PoseMode::Absolute, engine::WrapMode::Once);
}

}  // namespace

std::vector<engine::Ref<engine::GameObject>> BuildCutCams(engine::Scene& scene) {
  engine::GameObject& group = scene.Create("CutCams");
  std::vector<engine::Ref<engine::GameObject>> cams;
  int level = 0;
  for (const LevelPlan& plan : LevelPlans()) {
    const Shot& shot = plan.shot;
    engine::GameObject& cam = scene.Create("CutCam" + std::to_string(level), &group);
    // The resting pose equals the clip's first key, so the view does not jump when the clip
    // starts.
    cam.transform().localPosition = shot.from.eye;
    cam.transform().setLocalEulerAngles(LookEuler(shot.from));
    cam.AddComponent<engine::Camera>().depth = kCutCamDepth;
    auto& move = cam.AddComponent<engine::Animation>();
    move.clip = ShotClip(level, shot, plan.openingShotSeconds);
    move.playAutomatically = true;
    cam.SetActive(false);
    cams.emplace_back(&cam);
    ++level;
  }
  return cams;
}

}  // namespace content::gameplay
