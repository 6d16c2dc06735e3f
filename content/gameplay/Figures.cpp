/*
 * Builds sleeping figures out of primitives and gives each an animator that takes it from sleep to
 * standing. MakeSleeper makes a root at the bed with a child called "Figure"; Body hangs the parts
 * on that child, and SleeperController makes the clips that move it. One FigureLook feeds both, so
 * the drawn body and its motions agree on height. Poses are relative to the bed, because the root
 * carries the bed's position and the clips address only the child.
 */
#include "content/gameplay/Figures.h"

#include <memory>
#include <vector>

#include "content/gameplay/Props.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;

// The figure's origin is its hip; it faces +z with its head up.
void Body(engine::GameObject& figure, const FigureLook& look) {
  const float h = look.height;
  // Sizes and offsets below are shares of the height, so a child is the same shape scaled down. At
  // height 1.7 the leg is 0.799, measured down from the hip origin.
  const float leg = 0.47f * h;
  const glm::vec4 eyes{0.15f, 0.12f, 0.1f, 1.0f};
  for (int s : {-1, 1}) {
    const std::string side = s < 0 ? "Left" : "Right";
    // A dress leaves the legs bare, so they take the skin colour and the bottom colour goes to the
    // skirt.
    Prop(figure, side + "Leg", PrimitiveKind::Cylinder, look.dress ? look.skin : look.bottom,
         {{s * 0.055f * h, -leg * 0.5f, 0.0f}, {0.075f * h, leg * 0.5f, 0.075f * h}});
    Prop(figure, side + "Shoe", PrimitiveKind::Cube, glm::vec4(0.3f, 0.2f, 0.15f, 1.0f),
         {{s * 0.055f * h, -leg + 0.02f * h, 0.03f * h}, {0.08f * h, 0.04f * h, 0.13f * h}});
    Prop(figure, side + "Arm", PrimitiveKind::Capsule, look.top,
         {{s * 0.16f * h, 0.15f * h, 0.0f}, {0.055f * h, 0.075f * h, 0.055f * h}});
    Prop(figure, side + "Hand", PrimitiveKind::Sphere, look.skin,
         {{s * 0.16f * h, 0.01f * h, 0.0f}, glm::vec3(0.055f * h)});
    Prop(figure, side + "Eye", PrimitiveKind::Sphere, eyes,
         {{s * 0.025f * h, 0.4f * h, 0.066f * h}, glm::vec3(0.018f * h)});
  }
  if (look.dress)
    Prop(figure, "Skirt", PrimitiveKind::Cone, look.bottom,
         {{0.0f, -0.12f * h, 0.0f}, {0.3f * h, 0.34f * h, 0.24f * h}});
  else
    Prop(figure, "Shorts", PrimitiveKind::Cube, look.bottom,
         {{0.0f, -0.03f * h, 0.0f}, {0.22f * h, 0.1f * h, 0.14f * h}});
  CastsShadow(Prop(figure, "Torso", PrimitiveKind::Cube, look.top,
                   {{0.0f, 0.16f * h, 0.0f}, {0.24f * h, 0.28f * h, 0.14f * h}}));
  Prop(figure, "Head", PrimitiveKind::Sphere, look.skin,
       {{0.0f, 0.39f * h, 0.0f}, glm::vec3(0.15f * h)});
  Prop(figure, "Hair", PrimitiveKind::Sphere, look.hair,
       {{0.0f, 0.415f * h, -0.015f * h}, {0.16f * h, 0.12f * h, 0.16f * h}});
  // Ponytails take precedence over the bun: a figure with both flags set gets two ponytails, one
  // with only a dress gets the bun, and one with neither has just the hair.
  if (look.ponytails) {
    for (int s : {-1, 1})
      Prop(figure, s < 0 ? "LeftPonytail" : "RightPonytail", PrimitiveKind::Sphere, look.hair,
           {{s * 0.09f * h, 0.37f * h, -0.03f * h}, glm::vec3(0.06f * h)});
  } else if (look.dress) {
    Prop(figure, "Bun", PrimitiveKind::Sphere, look.hair,
         {{0.0f, 0.43f * h, -0.08f * h}, glm::vec3(0.07f * h)});
  }
}

std::shared_ptr<engine::AnimationClip> FigureClip(std::string name,
                                                  std::vector<engine::Keyframe> keys,
                                                  engine::WrapMode wrap) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = std::move(name);
  clip->wrap = wrap;
  clip->mode = engine::PoseMode::Absolute;
  engine::KeyframeTrack track(std::move(keys));
  // The length has to be read before the track is moved into the clip on the next line.
  clip->length = track.length();
  // This name must stay equal to that of the child made in MakeSleeper, which is the object the
  // motion is meant for.
  clip->tracks.push_back(engine::ClipTrack{"Figure", nullptr, std::move(track), {}});
  return clip;
}

engine::Pose At(glm::vec3 position, glm::vec3 euler, glm::vec3 scale = glm::vec3(1.0f)) {
  return engine::Pose{position, euler, scale};
}

std::shared_ptr<engine::AnimatorController> SleeperController(const FigureLook& look) {
  // On its back with the head towards +z: turned half round, then tipped back.
  const glm::vec3 lyingTurn{-90.0f, 180.0f, 0.0f};
  const glm::vec3 lying{0.0f, look.mattressHeight, 0.2f};
  // Beside the bed on the chosen side, with the hip half the height up: a 1.2 tall figure with
  // side -1 ends at x -0.95, y 0.6.
  const glm::vec3 standing{look.getUpSide * 0.95f, 0.5f * look.height, -0.3f};
  const glm::vec3 standingTurn{0.0f, 180.0f, 0.0f};
  // The scale is in the figure's own axes, so z, its front to back, swells most; when it lies on
  // its back that lifts the chest.
  const glm::vec3 breath{1.03f, 1.0f, 1.05f};

  auto sleeping =
      FigureClip("Sleeping", {{0.0f, At(lying, lyingTurn)}, {1.6f, At(lying, lyingTurn, breath)}},
                 engine::WrapMode::PingPong);
  std::vector<engine::Keyframe> waking = {{0.0f, At(lying, lyingTurn)}};
  const float stir = look.stirSeconds;
  // Without this test a figure that doesn't stir would get four more keys, all at time 0.
  if (stir > 0.0f) {
    // Each roll comes a quarter of the stirring after the key before it. With 3.5 seconds the
    // rolls fall at 0.875, 1.75 and 2.625, and the figure is flat again at 3.5.
    for (float roll : {12.0f, -12.0f, 8.0f})
      waking.push_back(
          {waking.back().time + stir * 0.25f, At(lying, lyingTurn + glm::vec3(0, 0, roll))});
    waking.push_back({stir, At(lying, lyingTurn)});
  }
  // Getting up is timed from the end of the stirring: after 3.5 seconds of it the keys fall at
  // 3.98, 4.94 and 5.9; with none, at 0.48, 1.44 and 2.4.
  const float s = kGettingUpSeconds;
  waking.push_back(
      {stir + 0.2f * s, At(lying + glm::vec3(0.0f, 0.12f, 0.0f), {-80.0f, 180.0f, 0.0f})});
  waking.push_back({stir + 0.6f * s, At({look.getUpSide * 0.55f, look.mattressHeight + 0.2f, -0.1f},
                                        {-20.0f, 180.0f, 0.0f})});
  // The same pose as the first key of "Awake", so the change of state doesn't make the figure
  // jump.
  waking.push_back({stir + s, At(standing, standingTurn)});
  auto wakingUp = FigureClip("WakingUp", std::move(waking), engine::WrapMode::Once);
  auto awake = FigureClip("Awake",
                          {{0.0f, At(standing, standingTurn)},
                           {1.2f, At(standing, standingTurn, {1.02f, 1.01f, 1.02f})}},
                          engine::WrapMode::PingPong);

  auto controller = std::make_shared<engine::AnimatorController>();
  // "Awake" follows when the waking motion is over, which is why that clip plays once while the
  // two breathing clips swing back and forth.
  controller->State("Sleeping", sleeping)
      .State("WakingUp", wakingUp)
      .State("Awake", awake)
      .Transition("Sleeping", "WakingUp", "WakingUp")
      .AfterMotion("WakingUp", "Awake");
  return controller;
}

}  // namespace

namespace looks {
FigureLook Mother() {
  FigureLook look;
  look.top = {0.18f, 0.58f, 0.58f, 1.0f};
  look.bottom = {0.55f, 0.3f, 0.45f, 1.0f};
  look.hair = {0.45f, 0.26f, 0.14f, 1.0f};
  look.dress = true;
  // She wakes with the opening shot, and is up by the time the camera comes in.
  look.stirSeconds = 3.5f;
  return look;
}
FigureLook Son() {
  FigureLook look;
  look.height = 1.2f;
  look.top = {0.3f, 0.5f, 0.9f, 1.0f};
  look.bottom = {0.45f, 0.32f, 0.2f, 1.0f};
  look.hair = {0.3f, 0.2f, 0.12f, 1.0f};
  look.mattressHeight = 0.6f;
  look.getUpSide = -1.0f;
  return look;
}
FigureLook Daughter() {
  FigureLook look;
  look.height = 1.15f;
  look.top = {0.95f, 0.55f, 0.7f, 1.0f};
  look.bottom = {0.85f, 0.4f, 0.6f, 1.0f};
  look.hair = {0.95f, 0.8f, 0.35f, 1.0f};
  look.dress = true;
  look.ponytails = true;
  look.mattressHeight = 0.6f;
  return look;
}
}  // namespace looks

engine::Animator& MakeSleeper(engine::Scene& scene, const std::string& name, glm::vec3 bed,
                              const FigureLook& look) {
  engine::GameObject& root = scene.Create(name);
  root.transform().localPosition = bed;
  engine::GameObject& figure = scene.Create("Figure", &root);
  Body(figure, look);
  // The animator sits on the root, not on the figure, so that the clips can address "Figure" as a
  // child.
  auto& animator = root.AddComponent<engine::Animator>();
  animator.controller = SleeperController(look);
  // Posed as asleep from the first frame, before the animator's first step.
  figure.transform().localPosition = {0.0f, look.mattressHeight, 0.2f};
  figure.transform().setLocalEulerAngles({-90.0f, 180.0f, 0.0f});
  return animator;
}

}  // namespace content::gameplay
