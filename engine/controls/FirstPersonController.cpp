/*
 * Turns pointer drags into yaw and pitch, and the move input into steps of the capsule. Look runs
 * before Walk, so a step already follows this frame's heading. Yaw lives in the object's own
 * rotation and pitch in the pivot's; pitch is read back from the pivot instead of being stored, so
 * dragging and LookAt start from the same value. Horizontal speed is rebuilt from the input each
 * frame, while vertical speed carries over.
 */
#include "engine/controls/FirstPersonController.h"

#include <algorithm>
#include <cmath>

#include "engine/controls/MoveInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
const glm::vec3 kPitchAxis(1.0f, 0.0f, 0.0f);

// On the ground the capsule is still pressed down a little, so that it follows slopes and steps
// down instead of floating off them and falling.
constexpr float kGroundedPull = 2.0f;

// A vector pointing straight up or down gives zero here instead of a division by zero.
glm::vec3 Horizontal(const glm::vec3& v) {
  const glm::vec3 flat(v.x, 0.0f, v.z);
  const float length = glm::length(flat);
  return length > 1e-6f ? flat / length : glm::vec3(0.0f);
}

// Degrees a rotation tilts the forward axis below the horizon.
float PitchOf(const glm::quat& rotation) {
  // A forward y of -0.5 gives 30 degrees, positive meaning down. The clamp matters because
  // rounding slightly past 1 would make asin return NaN.
  const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
  return glm::degrees(std::asin(std::clamp(-forward.y, -1.0f, 1.0f)));
}

}  // namespace

void FirstPersonController::Awake() {
  body_ = GetComponent<CharacterController>();
  if (!body_) body_ = &gameObject().AddComponent<CharacterController>();
}

void FirstPersonController::OnEnable() {
  // Whatever fall was under way before a switch-off (a ride in the vehicle) is over.
  verticalSpeed_ = 0.0f;
}

void FirstPersonController::SetMoveInput(glm::vec2 move) {
  codeMove_ = ClampToUnit(move);
}

void FirstPersonController::ClearMoveInput() {
  codeMove_.reset();
}

void FirstPersonController::Update() {
  Look();
  Walk();
}

bool FirstPersonController::PressBelongsToWidget() const {
  const UiSystem* ui = Runtime::current().findService<UiSystem>();
  return ui && ui->pointerCaptured();
}

void FirstPersonController::Look() {
  const InputState& in = Input::state();
  if (!in.pointerDown || in.pointerDelta == glm::vec2(0.0f) || PressBelongsToWidget()) return;
  const glm::vec2 turn = in.pointerDelta * lookSensitivity;
  Transform& self = transform();
  // Multiplying on the left turns about the parent's up axis rather than the object's own. A drag
  // of 10 pixels at sensitivity 0.2 turns 2 degrees.
  self.localRotation = glm::angleAxis(glm::radians(turn.x), kUp) * self.localRotation;
  if (cameraPivot) SetPitch(pitch() + turn.y);
}

void FirstPersonController::Walk() {
  lastMove_ = codeMove_ ? *codeMove_ : PlayerMoveInput(Input::state());
  CharacterController* body = body_.get();
  const float dt = Time::deltaTime();
  if (!body || dt <= 0.0f) return;

  const Transform& self = transform();
  const glm::vec3 walk =
      (Horizontal(self.right()) * lastMove_.x + Horizontal(self.forward()) * lastMove_.y) *
      walkSpeed;
  // Without this reset, gravity would add up while standing and a step off a ledge would begin at
  // a high falling speed. An upward speed is left alone.
  if (body->isGrounded() && verticalSpeed_ < 0.0f) verticalSpeed_ = -kGroundedPull;
  verticalSpeed_ += Physics::gravity().y * dt;
  body->Move((walk + kUp * verticalSpeed_) * dt);
}

float FirstPersonController::pitch() const {
  const GameObject* pivot = cameraPivot.get();
  return pivot ? PitchOf(pivot->transform().localRotation) : 0.0f;
}

void FirstPersonController::SetPitch(float degrees) {
  GameObject* pivot = cameraPivot.get();
  if (!pivot) return;
  const float clamped = std::clamp(degrees, minPitch, maxPitch);
  pivot->transform().localRotation = glm::angleAxis(glm::radians(clamped), kPitchAxis);
}

void FirstPersonController::LookAt(const glm::vec3& worldPoint) {
  const glm::vec3 from = transform().position();
  const glm::vec3 flat(worldPoint.x - from.x, 0.0f, worldPoint.z - from.z);
  // A point straight above or below has no heading, so the yaw stays as it was.
  if (glm::length(flat) > 1e-6f)
    transform().setRotation(glm::angleAxis(std::atan2(flat.x, flat.z), kUp));
  GameObject* pivot = cameraPivot.get();
  if (!pivot) return;
  // Read after the yaw, because turning the object moves a pivot that sits off its axis.
  const glm::vec3 eye = pivot->transform().position();
  const glm::vec3 toPoint = worldPoint - eye;
  const float along = glm::length(glm::vec2(toPoint.x, toPoint.z));
  if (along < 1e-6f && std::abs(toPoint.y) < 1e-6f) return;
  SetPitch(glm::degrees(std::atan2(-toPoint.y, along)));
}

}  // namespace engine
