#include "engine/physics/FollowCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
}

glm::vec3 FollowCamera::WantedPosition() const {
  const GameObject* followed = target.get();
  if (!followed) return transform().position();
  const Transform& t = followed->transform();
  glm::vec3 heading = t.forward();
  heading.y = 0.0f;
  // Looking straight up or down: keep the last side it was seen from.
  if (glm::length(heading) < 1e-4f) heading = t.position() - transform().position();
  heading.y = 0.0f;
  heading = glm::length(heading) < 1e-4f ? glm::vec3(0, 0, 1) : glm::normalize(heading);
  return t.position() - heading * distance + kUp * height;
}

void FollowCamera::OnEnable() {
  if (!snapOnEnable || !target) return;
  transform().setPosition(WantedPosition());
  transform().LookAt(target->transform().position() + kUp * lookHeight);
}

void FollowCamera::LateUpdate() {
  if (!target) return;
  // Frame-rate independent easing: the same share of the gap closes per second.
  const float blend = 1.0f - std::exp(-std::max(0.0f, followSpeed) * Time::deltaTime());
  const glm::vec3 position = transform().position();
  transform().setPosition(position + (WantedPosition() - position) * blend);
  transform().LookAt(target->transform().position() + kUp * lookHeight);
}

}  // namespace engine
