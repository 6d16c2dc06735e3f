#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// Keeps its object behind and above a target (along the target's horizontal heading), easing
// towards that place, and looks at the target. Runs after everything else moved (LateUpdate).
class FollowCamera : public Component {
  ENGINE_COMPONENT(FollowCamera)
 public:
  Ref<GameObject> target;
  float distance = 6.0f;     // behind the target
  float height = 2.5f;       // above the target
  float lookHeight = 1.0f;   // the point looked at, above the target's origin
  float followSpeed = 5.0f;  // per second: how fast the gap to the wanted place closes
  bool snapOnEnable = true;  // start at the wanted place instead of flying there

  glm::vec3 WantedPosition() const;

 protected:
  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace engine
