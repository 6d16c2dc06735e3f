#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Position, rotation and scale relative to the parent. +Y is up, +Z is forward, +X is right.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  glm::mat4 localToWorld() const;
  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  void setPosition(const glm::vec3& world);
  void setRotation(const glm::quat& world);

  // Degrees, applied in the order Z, X, Y (roll, pitch, yaw).
  glm::vec3 eulerAngles() const;
  glm::vec3 localEulerAngles() const;
  void setEulerAngles(const glm::vec3& degrees);
  void setLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  void Translate(const glm::vec3& worldDelta) { setPosition(position() + worldDelta); }
  void Rotate(const glm::vec3& localEulerDegrees);
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

  static glm::quat FromEuler(const glm::vec3& degrees);
  static glm::vec3 ToEuler(const glm::quat& rotation);

 private:
  GameObject& owner_;
};

}  // namespace engine
