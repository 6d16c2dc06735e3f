/*
 * Builds the offset paths that punch and shake tweens follow. SwingCount turns a duration into a
 * number of points; PunchPath alternates along one vector and ShakePath uses random directions,
 * both closing with a zero point, and WaypointPath::At interpolates between the points.
 */
#include "engine/tween/Vibration.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// An even height and an even turn about z give directions spread evenly over the sphere; max keeps
// rounding from putting a negative under the root.
glm::vec3 RandomDirection(std::mt19937_64& random) {
  std::uniform_real_distribution<float> height(-1.0f, 1.0f);
  std::uniform_real_distribution<float> turn(0.0f, 2.0f * glm::pi<float>());
  const float z = height(random);
  const float phi = turn(random);
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(phi), r * std::sin(phi), z};
}

glm::vec3 TurnedAway(glm::vec3 from, float maxDegrees, std::mt19937_64& random) {
  // A random direction nearly parallel to from gives almost no cross product to normalize, so
  // another is drawn; from must not be zero.
  glm::vec3 axis{0.0f};
  while (glm::length(axis) < 1e-3f) axis = glm::cross(from, RandomDirection(random));
  std::uniform_real_distribution<float> angle(-maxDegrees, maxDegrees);
  return glm::angleAxis(glm::radians(angle(random)), glm::normalize(axis)) * from;
}

}  // namespace

glm::vec3 WaypointPath::At(float t) const {
  if (points_.empty()) return glm::vec3(0.0f);
  // With four points, t = 0.6 gives along = 2.4: 0.4 of the way from the second point to the
  // third. At t = 1 the min keeps the index on the last point.
  const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(points_.size());
  const size_t segment = std::min(static_cast<size_t>(along), points_.size() - 1);
  const glm::vec3 from = segment == 0 ? glm::vec3(0.0f) : points_[segment - 1];
  return glm::mix(from, points_[segment], along - static_cast<float>(segment));
}

int SwingCount(float duration, int vibrato) {
  return std::max(2, static_cast<int>(std::lround(std::max(vibrato, 1) * duration)));
}

WaypointPath PunchPath(glm::vec3 punch, float duration, int vibrato, float elasticity) {
  const int swings = SwingCount(duration, vibrato);
  const float back = std::clamp(elasticity, 0.0f, 1.0f);
  std::vector<glm::vec3> points;
  for (int i = 0; i + 1 < swings; ++i) {
    // At least two swings keep the divisor above zero. Five swings with elasticity 0.5 give punch
    // times 1, -0.375, 0.5, -0.125, then 0.
    const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(swings - 1);
    points.push_back(punch * fade * (i % 2 == 0 ? 1.0f : -back));
  }
  points.push_back(glm::vec3(0.0f));
  return WaypointPath(std::move(points));
}

WaypointPath ShakePath(glm::vec3 strength, float duration, int vibrato, float randomness,
                       bool fadeOut, std::mt19937_64& random) {
  const int swings = SwingCount(duration, vibrato);
  const float spread = std::clamp(randomness, 0.0f, 180.0f);
  std::vector<glm::vec3> points;
  glm::vec3 direction = RandomDirection(random);
  for (int i = 0; i + 1 < swings; ++i) {
    if (i > 0) direction = TurnedAway(-direction, spread, random);
    const float fade =
        fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(swings - 1) : 1.0f;
    points.push_back(direction * strength * fade);
  }
  points.push_back(glm::vec3(0.0f));
  return WaypointPath(std::move(points));
}

}  // namespace engine
