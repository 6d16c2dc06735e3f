#pragma once
#include <glm/glm.hpp>
#include <random>
#include <vector>

namespace engine {

// An offset that leaves zero, passes through its points at equal steps of time and ends on the
// last one: the shape of punches and shakes.
class WaypointPath {
 public:
  explicit WaypointPath(std::vector<glm::vec3> points) : points_(std::move(points)) {}
  glm::vec3 At(float t) const;  // t in [0, 1], clamped
  const std::vector<glm::vec3>& points() const { return points_; }

 private:
  std::vector<glm::vec3> points_;
};

// How many swings a vibration of that duration makes: vibrato a second, at least two.
int SwingCount(float duration, int vibrato);

// To punch, back past the start by elasticity of that, and so on, shrinking evenly to zero.
WaypointPath PunchPath(glm::vec3 punch, float duration, int vibrato, float elasticity);

// Random directions of the given strength per axis, each turned from the reverse of the last by
// at most randomness degrees; fadeOut shrinks them evenly. Ends at zero.
WaypointPath ShakePath(glm::vec3 strength, float duration, int vibrato, float randomness,
                       bool fadeOut, std::mt19937_64& random);

}  // namespace engine
