#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

// Spins a prop (a windmill's sails, a fan): every frame its orientation turns by RotatePos
// degrees about its own axes. The step is per frame, so the spin follows the frame rate.
class Rotation : public engine::Component {
  ENGINE_COMPONENT(Rotation)

 public:
  glm::vec3 RotatePos{0.0f};

 protected:
  void Update() override;
};

}  // namespace game
