#pragma once
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/game/level/LevelScene.h"

// The level fixture with a floor to walk on (and its navigation mesh) and a place for creatures:
// a creature is an object with a navigation agent, an animator and a solid box, standing at a
// point of the floor; waypoints are empty objects on the floor.
class CreatureScene : public LevelScene {
 protected:
  // Builds the level scene, lays the floor and builds the navigation mesh.
  void BuildWithFloor(LevelSceneOptions options);
  engine::GameObject& Point(const std::string& name, glm::vec3 at);
  engine::GameObject& Creature(const std::string& name, const std::string& tag, glm::vec3 at,
                               float speed);
  // Hands every creature's agent the mesh built after it was placed.
  void RebuildNavigation();

  static engine::Animator& AnimatorOf(engine::GameObject& creature) {
    return *creature.GetComponent<engine::Animator>();
  }
  // Log lines since the test began that are exactly `line`.
  int LogCount(const std::string& line) const;
  // Frames until the log holds `line` once more than `before`; false if it does not in time.
  bool RunUntilLogged(const std::string& line, int before, double maxRealSeconds);
  size_t CountOf(const std::vector<std::string>& played, const std::string& clip) const;

 private:
  size_t logStart_ = 0;
};
