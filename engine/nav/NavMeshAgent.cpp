#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/nav/Navigation.h"

namespace engine {

namespace {

// Further than this between frames, and the object was moved by someone else.
constexpr float kOutsideMove = 1e-3f;
// Destinations closer than this to the current one are the same destination.
constexpr float kSameDestination = 1e-3f;
// How far from the mesh an agent may stand (or be warped to) and still be put on it.
constexpr float kPlacementReach = 1.0f;

const glm::vec3 kUp(0, 1, 0);

}  // namespace

Navigation& NavMeshAgent::navigation() const {
  return Runtime::current().service<Navigation>();
}

void NavMeshAgent::OnEnable() {
  // Made now, the service sees the scene go live and builds its mesh then.
  navigation();
  placed_ = false;
}

glm::vec3 NavMeshAgent::feet() const {
  return transform().position() - baseOffset * kUp;
}

void NavMeshAgent::SetFeet(const glm::vec3& onMesh) {
  placedAt_ = onMesh;
  transform().setPosition(onMesh + baseOffset * kUp);
}

float NavMeshAgent::remainingDistance() const {
  if (corners_.empty()) return leftAtArrival_;
  float total = glm::distance(placedAt_, corners_.front());
  for (size_t i = 1; i < corners_.size(); ++i) total += glm::distance(corners_[i - 1], corners_[i]);
  return total;
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  const bool moved = !wantsPath_ || glm::distance(target, destination_) > kSameDestination;
  destination_ = target;
  wantsPath_ = true;
  // Before the first build the plan waits for Update.
  if (navigation().buildCount() == 0) return true;
  const NavMesh* mesh = Sync();
  if (!mesh) return false;
  return moved || replan_ ? Plan(*mesh) : true;
}

void NavMeshAgent::ResetPath() {
  corners_.clear();
  wantsPath_ = false;
  replan_ = false;
  leftAtArrival_ = 0.0f;
  currentSpeed_ = 0.0f;
  velocity_ = glm::vec3(0.0f);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
  ResetPath();
  const NavMesh* mesh = navigation().mesh();
  if (!mesh) {
    lastError_ = "there is no navigation mesh to warp onto";
    return false;
  }
  meshBuild_ = navigation().buildCount();
  return Place(*mesh, position);
}

void NavMeshAgent::Update() {
  // The scene went live before anything asked for the service: build now.
  if (navigation().buildCount() == 0) navigation().Rebuild();
  const NavMesh* mesh = Sync();
  if (!mesh) return;
  if (wantsPath_ && replan_) Plan(*mesh);
  FollowPath(*mesh, Time::deltaTime());
}

const NavMesh* NavMeshAgent::Sync() {
  Navigation& nav = navigation();
  const NavMesh* mesh = nav.mesh();
  if (!mesh) {
    placed_ = false;
    lastError_ = "there is no navigation mesh: " + nav.lastError();
    return nullptr;
  }
  const bool rebuilt = nav.buildCount() != meshBuild_;
  const bool movedByOthers = placed_ && glm::distance(feet(), placedAt_) > kOutsideMove;
  if (!placed_ || rebuilt || movedByOthers) {
    meshBuild_ = nav.buildCount();
    corners_.clear();
    if (!Place(*mesh, feet())) return nullptr;
  }
  return mesh;
}

bool NavMeshAgent::Place(const NavMesh& mesh, const glm::vec3& near) {
  auto hit = mesh.SamplePosition(near, kPlacementReach);
  if (!hit) {
    placed_ = false;
    lastError_ = "the agent is not on the navigation mesh: " + hit.error();
    return false;
  }
  placed_ = true;
  replan_ = true;
  SetFeet(hit->position);
  return true;
}

bool NavMeshAgent::Plan(const NavMesh& mesh) {
  replan_ = false;
  corners_.clear();
  leftAtArrival_ = 0.0f;
  auto path = mesh.FindPath(placedAt_, destination_);
  if (!path) {
    wantsPath_ = false;
    lastError_ = path.error();
    return false;
  }
  // The first corner is where the agent stands.
  corners_.assign(path->corners.begin() + 1, path->corners.end());
  pathComplete_ = path->complete;
  lastError_.clear();
  if (remainingDistance() <= stoppingDistance) Arrive();
  return true;
}

void NavMeshAgent::Arrive() {
  leftAtArrival_ = remainingDistance();
  corners_.clear();
  wantsPath_ = false;
  currentSpeed_ = 0.0f;
  velocity_ = glm::vec3(0.0f);
}

void NavMeshAgent::FollowPath(const NavMesh& mesh, float dt) {
  if (!hasPath() || isStopped || dt <= 0) {
    velocity_ = glm::vec3(0.0f);
    return;
  }
  currentSpeed_ = acceleration > 0 ? std::min(speed, currentSpeed_ + acceleration * dt) : speed;
  float travel = std::min(currentSpeed_ * dt, remainingDistance() - stoppingDistance);

  // Walk the corners; the surface between the last corner passed and the end point gives the
  // height there.
  glm::vec3 at = placedAt_, legStart = placedAt_, heading(0.0f);
  while (travel > 0 && !corners_.empty()) {
    const glm::vec3 toCorner = corners_.front() - at;
    const float length = glm::length(toCorner);
    if (length > 0) heading = toCorner / length;
    if (length > travel) {
      at += toCorner * (travel / length);
      break;
    }
    at = legStart = corners_.front();
    travel -= length;
    corners_.erase(corners_.begin());
  }
  if (auto onSurface = mesh.MoveAlongSurface(legStart, at)) at.y = onSurface->y;

  velocity_ = (at - placedAt_) / dt;
  TurnTowards(heading, dt);
  SetFeet(at);
  if (corners_.empty() || remainingDistance() <= stoppingDistance + 1e-4f) Arrive();
}

void NavMeshAgent::TurnTowards(const glm::vec3& direction, float dt) {
  if (glm::length(glm::vec2(direction.x, direction.z)) < 1e-6f) return;
  const glm::vec3 forward = transform().forward();
  const float current = std::atan2(forward.x, forward.z);
  const float wanted = std::atan2(direction.x, direction.z);
  const float turn = std::remainder(wanted - current, 2 * std::numbers::pi_v<float>);
  const float maxTurn = glm::radians(angularSpeed) * dt;
  transform().setRotation(glm::angleAxis(current + std::clamp(turn, -maxTurn, maxTurn), kUp));
}

}  // namespace engine
