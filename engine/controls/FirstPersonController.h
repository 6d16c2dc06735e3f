#pragma once
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class CharacterController;
class GameObject;

// Walks and looks for the player object. Walking goes through the CharacterController on the
// same object (one is added on creation if content left it out), at walkSpeed in game time, with
// gravity keeping it on the ground. Looking is by dragging the primary pointer: sideways turns
// the object itself (yaw), up and down tilts cameraPivot (pitch, within the limits); a press
// that began on a widget (an on-screen stick, a button) does not look. The cursor is never
// locked or hidden. Drag right turns right; drag down looks down.
class FirstPersonController : public Component {
  ENGINE_COMPONENT(FirstPersonController)
 public:
  float walkSpeed = 4.0f;        // metres per second at full stick
  float lookSensitivity = 0.2f;  // degrees per reference pixel of drag
  float minPitch = -80.0f;       // degrees; negative looks up
  float maxPitch = 80.0f;        // degrees; positive looks down
  Ref<GameObject> cameraPivot;   // the child that pitches (the camera); empty: no pitch

  // Walks with this input (x right, y forward, each -1..1) instead of the player's controls
  // until ClearMoveInput.
  void SetMoveInput(glm::vec2 move);
  void ClearMoveInput();

  // Turns the object and tilts the pivot so that the view faces the point (pitch clamped).
  void LookAt(const glm::vec3& worldPoint);

  // The walking input used by the last frame, and the view's current tilt in degrees.
  glm::vec2 moveInput() const { return lastMove_; }
  float pitch() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Look();
  void Walk();
  bool PressBelongsToWidget() const;
  void SetPitch(float degrees);

  Ref<CharacterController> body_;
  std::optional<glm::vec2> codeMove_;
  glm::vec2 lastMove_{0.0f};
  float verticalSpeed_ = 0.0f;  // metres per second, up positive
};

}  // namespace engine
