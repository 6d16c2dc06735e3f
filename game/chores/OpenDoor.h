#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace game {

// A double door's zone: the open button swings both leaves open over 1.5 s of game time. It
// opens the way; it wins nothing.
class OpenDoor : public engine::Component {
  ENGINE_COMPONENT(OpenDoor)

 public:
  engine::Ref<engine::GameObject> door1, door2;
  glm::vec3 doorPstion1{0.0f}, doorPstion2{0.0f};  // open orientations, Euler degrees
  engine::Ref<engine::GameObject> OPenDoorButton;

  void OPenDoorButtonClick();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
