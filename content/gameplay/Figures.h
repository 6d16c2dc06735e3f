#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

// The family, as low-poly figures of primitives: the mother, the son and the daughter, each
// asleep in their bed when the scene starts. A figure is a root object placed at its bed (the
// pillow end towards the root's +z) with an Animator, and a child "Figure" that the animator's
// motions move: "Sleeping" (breathing, the default), "WakingUp" (taken on the trigger of that
// name: the figure stirs, rolls out of bed and stands beside it) and then "Awake" (standing,
// breathing).
namespace content::gameplay {

struct FigureLook {
  float height = 1.7f;  // head to toe
  glm::vec4 skin{0.96f, 0.8f, 0.66f, 1.0f};
  glm::vec4 hair{0.4f, 0.25f, 0.14f, 1.0f};
  glm::vec4 top{0.2f, 0.6f, 0.6f, 1.0f};
  glm::vec4 bottom{0.25f, 0.3f, 0.5f, 1.0f};
  bool dress = false;  // a long skirt instead of trousers
  bool ponytails = false;
  float mattressHeight = 0.62f;  // where the figure lies
  float getUpSide = 1.0f;        // +1: gets out on the bed's +x side, -1: on its -x side
  float stirSeconds = 0.0f;      // tossing and turning in bed before getting up
};

namespace looks {
FigureLook Mother();
FigureLook Son();
FigureLook Daughter();
}  // namespace looks

// The seconds getting out of bed takes, after any stirring.
inline constexpr float kGettingUpSeconds = 2.4f;

engine::Animator& MakeSleeper(engine::Scene& scene, const std::string& name, glm::vec3 bed,
                              const FigureLook& look);

}  // namespace content::gameplay
