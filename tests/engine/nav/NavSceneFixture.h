#pragma once
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"

namespace navtest {

// A runtime with a fixture scene of box colliders on a square ground whose top is y = 0.
class NavSceneFixture : public ::testing::Test {
 protected:
  engine::Runtime runtime_;
  std::unique_ptr<engine::Scene> scene_ = std::make_unique<engine::Scene>("Fixture");
  engine::Scene* live_ = nullptr;

  engine::GameObject& Make(const std::string& name, const glm::vec3& position) {
    auto& object = scene_ ? scene_->Create(name) : live_->Create(name);
    object.transform().localPosition = position;
    return object;
  }
  // A box collider of the given full size standing on the ground at (x, z), turned about +Y.
  engine::GameObject& Wall(const std::string& name, glm::vec2 at, glm::vec3 size, float yaw = 0) {
    auto& object = Make(name, {at.x, size.y / 2, at.y});
    object.transform().localRotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
    object.AddComponent<engine::BoxCollider>().size = size;
    return object;
  }
  void Ground(float size) {
    auto& ground = Make("Ground", {0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().size = {size, 1, size};
  }
  engine::NavMeshAgent& Agent(const glm::vec3& position) {
    return Make("Agent", position).AddComponent<engine::NavMeshAgent>();
  }
  void GoLive() {
    live_ = scene_.get();
    runtime_.SetActiveScene(std::move(scene_));
  }
  engine::Navigation& navigation() { return runtime_.service<engine::Navigation>(); }

  // Runs frames until the agent has no path (it arrived or gave up), at most `maxSeconds` of
  // game time at the current time scale; the frames run.
  int RunUntilStill(const engine::NavMeshAgent& agent, double maxSeconds) {
    int frames = 0;
    const int limit = static_cast<int>(maxSeconds * 60);
    while (agent.hasPath() && frames < limit) {
      runtime_.RunFrame();
      ++frames;
    }
    return frames;
  }
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) runtime_.RunFrame();
  }
};

inline glm::vec3 PositionOf(const engine::NavMeshAgent& agent) {
  return agent.transform().position();
}

}  // namespace navtest
