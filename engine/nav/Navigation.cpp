/*
 * Gathers the scene's static geometry into one mesh and answers queries from it, or with an error
 * while there is none.
 */
#include "engine/nav/Navigation.h"

#include "engine/core/Runtime.h"
#include "engine/nav/SceneGeometry.h"

namespace engine {

void Navigation::OnSceneLive(Scene&) {
  Rebuild();
}

bool Navigation::Rebuild() {
  const NavGeometry geometry = CollectStaticGeometry(
      [this](const std::function<bool(GameObject&)>& visitor) { runtime_.VisitAll(visitor); });
  // Failed builds count too: agents call Rebuild() from Update while the count is 0, so a
  // floorless scene would otherwise be rebuilt every frame.
  ++buildCount_;
  NavResult<NavMesh> built = NavMesh::Build(geometry, settings);
  if (!built) {
    // Dropping the old mesh makes queries fail rather than answer for outdated geometry.
    mesh_.reset();
    lastError_ = built.error();
    return false;
  }
  mesh_.emplace(std::move(built).value());
  lastError_.clear();
  return true;
}

NavError Navigation::NoMesh() const {
  // Before the first build lastError_ is still empty.
  const std::string reason = buildCount_ == 0 ? "nothing has been built yet" : lastError_;
  return NavError{"there is no navigation mesh: " + reason};
}

NavResult<NavPath> Navigation::FindPath(const glm::vec3& start, const glm::vec3& end) const {
  if (!mesh_) return NoMesh();
  return mesh_->FindPath(start, end);
}

NavResult<NavHit> Navigation::SamplePosition(const glm::vec3& point, float maxDistance) const {
  if (!mesh_) return NoMesh();
  return mesh_->SamplePosition(point, maxDistance);
}

}  // namespace engine
