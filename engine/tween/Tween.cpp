/*
 * Turns each request into a driver, which holds the target, the end value or path and the start
 * value, and hands it to the current runtime's TweenSystem. The system calls Begin once, on the
 * first step, to capture the start, and then Apply with the eased progress. Drivers of a Transform
 * keep a plain reference to it, so those tweens are added with its game object as target, and the
 * system ends them once that object is gone.
 */
#include "engine/tween/Tween.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Vibration.h"

namespace engine {
namespace {

// Blends linearly without clamping, so an overshooting ease passes the end: from 1 to 2, an eased
// progress of 1.1 gives 2.1.
class ScaleDriver : public TweenDriver {
 public:
  ScaleDriver(Transform& t, glm::vec3 end) : t_(t), end_(end) {}
  void Begin() override { start_ = t_.localScale; }
  void Apply(float e) override { t_.localScale = glm::mix(start_, end_, e); }

 private:
  Transform& t_;
  glm::vec3 start_{1.0f}, end_;
};

class RotateDriver : public TweenDriver {
 public:
  RotateDriver(Transform& t, glm::vec3 euler, RotationSpace space)
      : t_(t), end_(Transform::FromEuler(euler)), space_(space) {}
  // The start has to be read in the same space that Apply writes, or slerp would blend
  // orientations that are not comparable.
  void Begin() override {
    start_ = space_ == RotationSpace::World ? t_.rotation() : t_.localRotation;
  }
  void Apply(float e) override {
    // glm's slerp takes the short way round.
    const glm::quat q = glm::normalize(glm::slerp(start_, end_, e));
    if (space_ == RotationSpace::World)
      t_.setRotation(q);
    else
      t_.localRotation = q;
  }

 private:
  Transform& t_;
  glm::quat start_{1, 0, 0, 0}, end_;
  RotationSpace space_;
};

// Offsets multiply the start rotation from the right, so they turn about the object's own axes as
// they stood at the start. The path is zero at both ends, which brings the rotation back to
// start_, and At clamps, so an overshooting ease cannot leave the path.
class PunchRotationDriver : public TweenDriver {
 public:
  PunchRotationDriver(Transform& t, WaypointPath path) : t_(t), path_(std::move(path)) {}
  void Begin() override { start_ = t_.localRotation; }
  void Apply(float e) override { t_.localRotation = start_ * Transform::FromEuler(path_.At(e)); }

 private:
  Transform& t_;
  WaypointPath path_;
  glm::quat start_{1, 0, 0, 0};
};

// Adds the offset instead of multiplying by it: a start of 2 with an offset of 0.5 gives 2.5.
class ShakeScaleDriver : public TweenDriver {
 public:
  ShakeScaleDriver(Transform& t, WaypointPath path) : t_(t), path_(std::move(path)) {}
  void Begin() override { start_ = t_.localScale; }
  void Apply(float e) override { t_.localScale = start_ + path_.At(e); }

 private:
  Transform& t_;
  WaypointPath path_;
  glm::vec3 start_{1.0f};
};

// get runs once, in Begin, and set on each Apply; both must hold a callable. From 10 to 20, an
// eased progress of 0.25 writes 12.5.
class FloatDriver : public TweenDriver {
 public:
  FloatDriver(std::function<float()> get, std::function<void(float)> set, float end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}
  void Begin() override { start_ = get_(); }
  void Apply(float e) override { set_(start_ + (end_ - start_) * e); }

 private:
  std::function<float()> get_;
  std::function<void(float)> set_;
  float start_ = 0.0f, end_;
};

// Looked up on each call, so a tween joins the runtime that is current when it is made.
TweenSystem& Tweens() {
  return Runtime::current().service<TweenSystem>();
}

TweenHandle AddOn(Transform& target, std::unique_ptr<TweenDriver> driver, float duration) {
  return Tweens().Add(std::move(driver), &target.gameObject(), duration);
}

}  // namespace

TweenHandle Tween::ScaleTo(Transform& target, glm::vec3 scale, float duration) {
  return AddOn(target, std::make_unique<ScaleDriver>(target, scale), duration);
}
TweenHandle Tween::ScaleTo(GameObject& target, glm::vec3 scale, float duration) {
  return ScaleTo(target.transform(), scale, duration);
}
TweenHandle Tween::ScaleTo(GameObject& target, float uniformScale, float duration) {
  return ScaleTo(target.transform(), glm::vec3(uniformScale), duration);
}

TweenHandle Tween::RotateTo(Transform& target, glm::vec3 eulerDegrees, float duration,
                            RotationSpace space) {
  return AddOn(target, std::make_unique<RotateDriver>(target, eulerDegrees, space), duration);
}
TweenHandle Tween::RotateTo(GameObject& target, glm::vec3 eulerDegrees, float duration,
                            RotationSpace space) {
  return RotateTo(target.transform(), eulerDegrees, duration, space);
}

TweenHandle Tween::PunchRotation(Transform& target, glm::vec3 punchDegrees, float duration,
                                 int vibrato, float elasticity) {
  auto path = PunchPath(punchDegrees, duration, vibrato, elasticity);
  return AddOn(target, std::make_unique<PunchRotationDriver>(target, std::move(path)), duration);
}
TweenHandle Tween::PunchRotation(GameObject& target, glm::vec3 punchDegrees, float duration,
                                 int vibrato, float elasticity) {
  return PunchRotation(target.transform(), punchDegrees, duration, vibrato, elasticity);
}

TweenHandle Tween::ShakeScale(Transform& target, float duration, glm::vec3 strength, int vibrato,
                              float randomness, bool fadeOut) {
  // The random draws happen here, not on the first step, so the order of ShakeScale calls decides
  // which directions each one gets.
  auto path =
      ShakePath(strength, duration, vibrato, randomness, fadeOut, Runtime::current().random());
  return AddOn(target, std::make_unique<ShakeScaleDriver>(target, std::move(path)), duration);
}
TweenHandle Tween::ShakeScale(Transform& target, float duration, float strength, int vibrato,
                              float randomness, bool fadeOut) {
  return ShakeScale(target, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
TweenHandle Tween::ShakeScale(GameObject& target, float duration, float strength, int vibrato,
                              float randomness, bool fadeOut) {
  return ShakeScale(target.transform(), duration, glm::vec3(strength), vibrato, randomness,
                    fadeOut);
}

// With no owner, no object's destruction ends the tween, so whatever get and set refer to must
// outlive it.
TweenHandle Tween::Float(std::function<float()> get, std::function<void(float)> set, float target,
                         float duration, GameObject* owner) {
  return Tweens().Add(std::make_unique<FloatDriver>(std::move(get), std::move(set), target), owner,
                      duration);
}

int Tween::Kill(GameObject& target, bool complete) {
  return Tweens().KillAll(target, complete);
}

}  // namespace engine
