#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"

// The four-legged frame the cow and the wolf share: a root at the feet (the agent's object) with
// a child "Figure" that motions move, holding the torso, the head group "Head", the tail pivot
// "Tail" and four leg pivots at the hips ("FrontLeftLeg", ...), each with its leg hanging down.
namespace content::gameplay {

struct AnimalShape {
  glm::vec3 torso{0.9f, 0.9f, 2.0f};  // box size
  float legLength = 0.8f;
  float legWidth = 0.18f;
  glm::vec4 coat{1.0f};
  glm::vec4 legs{1.0f};
  glm::vec4 hooves{0.2f, 0.2f, 0.2f, 1.0f};
};

// Builds the frame under `root`; returns the "Figure". The head and tail groups are empty: the
// animal adds its own.
engine::GameObject& BuildAnimalFrame(engine::GameObject& root, const AnimalShape& shape);

// How a motion moves the frame, all offsets on top of the standing pose.
struct GaitSpec {
  float seconds = 1.0f;     // one stride
  float legSwing = 20.0f;   // degrees either way
  float bob = 0.03f;        // metres the figure rises and falls, twice a stride
  float headNod = 4.0f;     // degrees
  float tailSwing = 10.0f;  // degrees either way
  float bodyLower = 0.0f;   // metres the whole figure crouches
  float headPitch = 0.0f;   // degrees the head is held down (+) or up (-)
  float lunge = 0.0f;       // metres the figure surges forward and back, once a stride
};

std::shared_ptr<engine::AnimationClip> Gait(const std::string& name, const GaitSpec& spec);

// An animal that walks the navigation mesh: its frame, a solid box, an agent and an animator.
struct AnimalSpec {
  std::string name;
  std::string tag = "Untagged";
  glm::vec3 at{0.0f};
  float yaw = 0.0f;
  AnimalShape shape;
  glm::vec3 bodySize{1.0f};  // the solid box, standing on the ground
  float speed = 2.0f;
  float radius = 0.5f;
  std::shared_ptr<const engine::AnimatorController> motions;
};

// The animal under `holder`, and its "Figure" for the animal's own looks.
struct Animal {
  engine::GameObject* root = nullptr;
  engine::GameObject* figure = nullptr;
};
Animal MakeAnimal(engine::GameObject& holder, const AnimalSpec& spec);

// Empty objects "<prefix>1", "<prefix>2", ... at the points, under `holder`: a creature's way.
std::vector<engine::Ref<engine::GameObject>> WayPoints(engine::GameObject& holder,
                                                       const std::string& prefix,
                                                       const std::vector<glm::vec3>& points);

}  // namespace content::gameplay
