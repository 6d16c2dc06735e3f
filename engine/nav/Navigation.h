#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/System.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class Runtime;

// The navigation mesh of the current scene. It is built when a scene becomes live, from every
// static solid collider of the current scene and of the objects kept across scenes; call
// Rebuild() after switching level content on or off. Agents ask it for paths.
class Navigation : public System {
 public:
  explicit Navigation(Runtime& runtime) : runtime_(runtime) {}

  // Used by the next build.
  NavMeshSettings settings;

  void OnSceneLive(Scene& scene) override;

  // Builds the mesh again from the colliders as they are now. False when no mesh could be made
  // (a scene without walkable floor); lastError() says why, and mesh() is empty until a build
  // succeeds.
  bool Rebuild();

  const NavMesh* mesh() const { return mesh_ ? &*mesh_ : nullptr; }
  const std::string& lastError() const { return lastError_; }
  // Counts builds, so that agents notice a new mesh and plan again.
  uint64_t buildCount() const { return buildCount_; }

  NavResult<NavPath> FindPath(const glm::vec3& start, const glm::vec3& end) const;
  NavResult<NavHit> SamplePosition(const glm::vec3& point, float maxDistance) const;

 private:
  NavError NoMesh() const;

  Runtime& runtime_;
  std::optional<NavMesh> mesh_;
  std::string lastError_;
  uint64_t buildCount_ = 0;
};

}  // namespace engine
