#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavResult.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// A walkable route: corner points from start to end, each on the mesh. `complete` is false when
// the end cannot be reached and the route stops at the closest reachable point instead.
struct NavPath {
  std::vector<glm::vec3> corners;
  bool complete = true;
  float length() const;
};

// The mesh point nearest to a query point.
struct NavHit {
  glm::vec3 position{0.0f};
  float distance = 0.0f;
};

// A Detour navigation mesh built in one piece from a triangle soup. Queries are not thread-safe
// (they share one search buffer); everything runs on the main thread.
class NavMesh {
 public:
  static NavResult<NavMesh> Build(const NavGeometry& geometry,
                                  const NavMeshSettings& settings = {});

  NavMesh(NavMesh&&) noexcept;
  NavMesh& operator=(NavMesh&&) noexcept;
  ~NavMesh();

  // Both ends are first moved to the mesh (within the settings' query extents).
  NavResult<NavPath> FindPath(const glm::vec3& start, const glm::vec3& end) const;
  // The nearest mesh point no further than maxDistance (straight-line) from the point.
  NavResult<NavHit> SamplePosition(const glm::vec3& point, float maxDistance) const;
  // Slides from `from` towards `to` along the surface, stopping at the mesh's edge; the answer is
  // at the mesh's height there.
  NavResult<glm::vec3> MoveAlongSurface(const glm::vec3& from, const glm::vec3& to) const;

  const NavMeshSettings& settings() const { return settings_; }
  int polygonCount() const { return polygonCount_; }

 private:
  struct Detour;
  NavMesh(std::unique_ptr<Detour> detour, const NavMeshSettings& settings, int polygonCount);

  std::unique_ptr<Detour> detour_;
  NavMeshSettings settings_;
  int polygonCount_ = 0;
};

}  // namespace engine
