/*
 * Derives world-space values by walking up the parent chain on every call, and turns world-space
 * setters back into the local fields, which are the only stored state. Nothing is cached, so a
 * change to a parent shows at once in its children, and each read costs time in proportion to
 * depth. Euler angles are converted to and from quaternions at the edges.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

glm::mat4 Transform::localToWorld() const {
  // The rightmost factor acts first: scale, then rotate, then move. Another order would let the
  // scale stretch the offset from the parent.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::toMat4(localRotation) *
                    glm::scale(glm::mat4(1.0f), localScale);
  const Transform* p = parent();
  return p ? p->localToWorld() * local : local;
}

glm::vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? glm::vec3(p->localToWorld() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

glm::quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation : localRotation;
}

// Multiplies per axis and ignores rotation between levels, so it is exact only when the axes line
// up or the parent's scale is uniform.
glm::vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale : localScale;
}

void Transform::setPosition(const glm::vec3& world) {
  const Transform* p = parent();
  // The inverse exists only if no ancestor has a zero scale on any axis.
  localPosition = p ? glm::vec3(glm::inverse(p->localToWorld()) * glm::vec4(world, 1.0f)) : world;
}

void Transform::setRotation(const glm::quat& world) {
  const Transform* p = parent();
  // Solves world = parent * local for local; normalizing keeps rounding errors from building up.
  localRotation = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
  glm::vec3 r = glm::radians(degrees);
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
  // Inverse of FromEuler (Y * X * Z); results in [0, 360).
  glm::mat3 m = glm::toMat3(glm::normalize(q));
  float sx = -m[2][1];
  // Rounding can push the value just past 1, where asin would return NaN.
  sx = glm::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near a pitch of ±90 degrees yaw and roll turn about the same axis, so roll is set to 0 and
    // yaw takes both. Pitch 90, yaw 30, roll 10 comes back as 90, 20, 0.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    // Wraps -90 to 270; -0.0001 would become 359.9999, so it snaps to 0.
    deg[i] = std::fmod(deg[i], 360.0f);
    if (deg[i] < 0) deg[i] += 360.0f;
    if (deg[i] > 359.9995f) deg[i] = 0.0f;
    deg[i] += 0.0f;  // no negative zero in answers
  }
  return deg;
}

glm::vec3 Transform::eulerAngles() const {
  return ToEuler(rotation());
}
glm::vec3 Transform::localEulerAngles() const {
  return ToEuler(localRotation);
}
void Transform::setEulerAngles(const glm::vec3& degrees) {
  setRotation(FromEuler(degrees));
}
void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
  localRotation = FromEuler(degrees);
}

void Transform::Rotate(const glm::vec3& localEulerDegrees) {
  // Multiplying on the right turns about the object's own axes, not the parent's.
  localRotation = glm::normalize(localRotation * FromEuler(localEulerDegrees));
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
  glm::vec3 dir = worldTarget - position();
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  // An up vector parallel to dir gives a zero cross product, which can't be normalized.
  glm::vec3 up =
      std::abs(glm::dot(dir, glm::normalize(worldUp))) > 0.9999f ? glm::vec3(0, 0, 1) : worldUp;
  // Columns are the object's right, up and forward (+Z) axes.
  glm::vec3 right = glm::normalize(glm::cross(up, dir));
  glm::vec3 newUp = glm::cross(dir, right);
  setRotation(glm::quat_cast(glm::mat3(right, newUp, dir)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1.0f));
}

}  // namespace engine
