#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class NavMesh;
class Navigation;

// Walks its object over the navigation mesh towards a destination: along the straight path, at
// `speed` metres per second of game time (reached after `acceleration`), on the mesh's surface,
// turning to face where it goes at `angularSpeed`. It stops `stoppingDistance` short of the end.
// Moving the object by other means (a teleport) is noticed: the agent plans again from there.
class NavMeshAgent : public Component {
  ENGINE_COMPONENT(NavMeshAgent)
 public:
  float speed = 3.5f;
  float angularSpeed = 120.0f;  // degrees per second
  float acceleration = 8.0f;    // metres per second²; 0 starts at full speed
  float stoppingDistance = 0.0f;
  // The agent's size for content; the mesh keeps the clearance of Navigation::settings.
  float radius = 0.5f;
  float baseOffset = 0.0f;  // height of the object's origin above the mesh
  bool isStopped = false;   // holds the agent (and its path) where it is

  // Plans a path from where the agent stands; planning again only if the point moved. A point that
  // cannot be reached gives the path to the nearest reachable point. False (and lastError) when
  // there is no path at all: no mesh, the agent or the point is off it.
  bool SetDestination(const glm::vec3& target);
  const glm::vec3& destination() const { return destination_; }
  void ResetPath();
  // Puts the agent at the mesh point nearest `position`, dropping its path. False if off the mesh.
  bool Warp(const glm::vec3& position);

  bool hasPath() const { return !corners_.empty(); }
  // False when the destination cannot be reached and the path ends at the nearest point instead.
  bool pathComplete() const { return pathComplete_; }
  // Along the path, from the agent to its end; 0 without a path.
  float remainingDistance() const;
  const std::vector<glm::vec3>& pathCorners() const { return corners_; }
  glm::vec3 velocity() const { return velocity_; }
  bool isOnNavMesh() const { return placed_; }
  const std::string& lastError() const { return lastError_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  Navigation& navigation() const;
  // The current mesh, after catching up with a rebuild or an outside move; null without one.
  const NavMesh* Sync();
  bool Place(const NavMesh& mesh, const glm::vec3& near);
  bool Plan(const NavMesh& mesh);
  void Arrive();
  void FollowPath(const NavMesh& mesh, float dt);
  void TurnTowards(const glm::vec3& direction, float dt);
  glm::vec3 feet() const;
  void SetFeet(const glm::vec3& onMesh);

  glm::vec3 destination_{0.0f};
  bool wantsPath_ = false;          // a destination is set and not yet reached
  bool replan_ = false;             // the path must be planned again before the next step
  std::vector<glm::vec3> corners_;  // corners still ahead; corners_[0] is the next one
  bool pathComplete_ = true;
  bool placed_ = false;
  glm::vec3 placedAt_{0.0f};    // where the agent put its object last, on the mesh
  uint64_t meshBuild_ = 0;      // the Navigation build the agent's state belongs to
  float leftAtArrival_ = 0.0f;  // the remaining distance when the agent stopped
  float currentSpeed_ = 0.0f;
  glm::vec3 velocity_{0.0f};
  std::string lastError_;
};

}  // namespace engine
