/*
 * Builds four-legged animals from primitive shapes, and the looping motions that move them.
 * MakeAnimal puts the collider, agent and animator on a root object and the visible parts under
 * its child "Figure", so a motion can shift the body without moving the object that walks. Gait
 * addresses the parts by path from that root, such as "Figure/Head", so the names in
 * BuildAnimalFrame and in the clips must stay the same.
 */
#include "content/gameplay/AnimalRig.h"

#include <cmath>
#include <numbers>

#include "content/gameplay/Props.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;

constexpr const char* kLegNames[4] = {"FrontLeftLeg", "FrontRightLeg", "RearLeftLeg",
                                      "RearRightLeg"};

float Wave(float t, float phase) {
  return std::sin(2.0f * std::numbers::pi_v<float> * (t + phase));
}

engine::ClipTrack Track(std::string path, engine::PoseFunction motion) {
  return engine::ClipTrack{std::move(path), std::move(motion), {}, {}};
}

}  // namespace

engine::GameObject& BuildAnimalFrame(engine::GameObject& root, const AnimalShape& shape) {
  engine::GameObject& figure = root.scene().Create("Figure", &root);
  const float hip = shape.legLength;
  const glm::vec3 half = shape.torso * 0.5f;
  // The torso's underside lies a little below the hips, so the tops of the legs are sunk into it:
  // with the default shape it is at 0.8 + 0.36 - 0.45 = 0.71.
  CastsShadow(Prop(figure, "Torso", PrimitiveKind::Cube, shape.coat,
                   {{0.0f, hip + half.y * 0.8f, 0.0f}, shape.torso}));
  int n = 0;
  // Front before rear and left before right, which is the order of kLegNames; the front is +z and
  // the left is -x.
  for (float z : {1.0f, -1.0f})
    for (float x : {-1.0f, 1.0f}) {
      engine::GameObject& leg =
          Group(figure, kLegNames[n++],
                {x * (half.x - shape.legWidth * 0.6f), hip, z * (half.z - shape.legWidth * 0.8f)});
      Prop(leg, "Leg", PrimitiveKind::Cube, shape.legs,
           {{0.0f, -hip * 0.5f, 0.0f}, {shape.legWidth, hip, shape.legWidth}});
      Prop(leg, "Hoof", PrimitiveKind::Cube, shape.hooves,
           {{0.0f, -hip + 0.05f, 0.0f}, {shape.legWidth * 1.1f, 0.1f, shape.legWidth * 1.2f}});
    }
  Group(figure, "Head", {0.0f, hip + shape.torso.y * 0.95f, half.z + 0.05f});
  Group(figure, "Tail", {0.0f, hip + shape.torso.y * 1.1f, -half.z});
  return figure;
}

std::shared_ptr<engine::AnimationClip> Gait(const std::string& name, const GaitSpec& spec) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = spec.seconds;
  clip->wrap = engine::WrapMode::Loop;
  clip->mode = engine::PoseMode::Additive;
  // Diagonal pairs step together: front left with rear right.
  const float phases[4] = {0.0f, 0.5f, 0.5f, 0.0f};
  // The lambdas copy spec and the phase because the clip outlives this call. At t = 0.25 with a
  // swing of 20, the front left leg is at 20 degrees and the front right at -20.
  for (int i = 0; i < 4; ++i)
    clip->tracks.push_back(
        Track(std::string("Figure/") + kLegNames[i], [spec, p = phases[i]](float t) {
          return engine::Pose{{}, {spec.legSwing * Wave(t, p), 0.0f, 0.0f}, glm::vec3(1.0f)};
        }));
  clip->tracks.push_back(Track("Figure", [spec](float t) {
    // The absolute value makes two rises in a cycle and keeps the bob from going below zero before
    // bodyLower is taken off.
    const float bob = spec.bob * std::abs(Wave(t, 0.0f)) - spec.bodyLower;
    return engine::Pose{{0.0f, bob, spec.lunge * Wave(t, 0.25f)}, {}, glm::vec3(1.0f)};
  }));
  clip->tracks.push_back(Track("Figure/Head", [spec](float t) {
    return engine::Pose{
        {}, {spec.headPitch + spec.headNod * Wave(t, 0.25f), 0.0f, 0.0f}, glm::vec3(1.0f)};
  }));
  clip->tracks.push_back(Track("Figure/Tail", [spec](float t) {
    return engine::Pose{{}, {0.0f, spec.tailSwing * Wave(t, 0.1f), 0.0f}, glm::vec3(1.0f)};
  }));
  return clip;
}

Animal MakeAnimal(engine::GameObject& holder, const AnimalSpec& spec) {
  engine::GameObject& animal = holder.scene().Create(spec.name, &holder);
  animal.tag = spec.tag;
  animal.transform().localPosition = spec.at;
  animal.transform().setLocalEulerAngles({0.0f, spec.yaw, 0.0f});
  engine::GameObject& figure = BuildAnimalFrame(animal, spec.shape);
  auto& body = animal.AddComponent<engine::BoxCollider>();
  body.size = spec.bodySize;
  // Raising the centre by half the height rests the box on the root's ground level.
  body.center = {0.0f, 0.5f * spec.bodySize.y, 0.1f};
  auto& agent = animal.AddComponent<engine::NavMeshAgent>();
  agent.speed = spec.speed;
  agent.radius = spec.radius;
  agent.angularSpeed = 240.0f;
  animal.AddComponent<engine::Animator>().controller = spec.motions;
  return {&animal, &figure};
}

std::vector<engine::Ref<engine::GameObject>> WayPoints(engine::GameObject& holder,
                                                       const std::string& prefix,
                                                       const std::vector<glm::vec3>& points) {
  std::vector<engine::Ref<engine::GameObject>> way;
  for (const glm::vec3& at : points) {
    // The name is built before the point is appended, so size plus one numbers the points from 1.
    // An empty list creates no objects and returns an empty way.
    engine::GameObject& point =
        holder.scene().Create(prefix + std::to_string(way.size() + 1), &holder);
    point.transform().localPosition = at;
    way.emplace_back(&point);
  }
  return way;
}

}  // namespace content::gameplay
