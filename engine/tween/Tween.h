#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class GameObject;
class Transform;

enum class RotationSpace { World, Local };

// Tweens of a transform and of plain values, run by the current runtime's TweenSystem.
// Every tween reads its start value on its first step; one with a duration of 0 or less
// completes on that first step and leaves its target at the start value.
class Tween {
 public:
  static TweenHandle ScaleTo(Transform& target, glm::vec3 scale, float duration);
  static TweenHandle ScaleTo(GameObject& target, glm::vec3 scale, float duration);
  static TweenHandle ScaleTo(GameObject& target, float uniformScale, float duration);

  // Turns to the Euler angles (degrees) by the shortest path.
  static TweenHandle RotateTo(Transform& target, glm::vec3 eulerDegrees, float duration,
                              RotationSpace space = RotationSpace::World);
  static TweenHandle RotateTo(GameObject& target, glm::vec3 eulerDegrees, float duration,
                              RotationSpace space = RotationSpace::World);

  // Swings the local rotation by punch (degrees) and back, vibrato swings a second, each swing
  // back reaching elasticity (0..1) of the one before; ends at the start rotation.
  static TweenHandle PunchRotation(Transform& target, glm::vec3 punchDegrees, float duration,
                                   int vibrato = 10, float elasticity = 1.0f);
  static TweenHandle PunchRotation(GameObject& target, glm::vec3 punchDegrees, float duration,
                                   int vibrato = 10, float elasticity = 1.0f);

  // Jitters the local scale by up to strength, vibrato times a second; each new direction turns
  // away from the reverse of the last by at most randomness degrees (0..180). fadeOut shrinks the
  // jitter towards the end. Ends at the start scale. Directions come from the runtime's seeded
  // random source, so runs repeat exactly.
  static TweenHandle ShakeScale(Transform& target, float duration, float strength = 1.0f,
                                int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
  static TweenHandle ShakeScale(GameObject& target, float duration, float strength = 1.0f,
                                int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
  static TweenHandle ShakeScale(Transform& target, float duration, glm::vec3 strength,
                                int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

  // A plain number: reads it with get on the first step, writes it with set on every step.
  // owner (optional) ends the tween when destroyed.
  static TweenHandle Float(std::function<float()> get, std::function<void(float)> set, float target,
                           float duration, GameObject* owner = nullptr);

  // Kills every tween on the object; returns how many.
  static int Kill(GameObject& target, bool complete = false);
};

}  // namespace engine
