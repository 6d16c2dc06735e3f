/*
 * Builds the ground, waypoints and creatures for the creature tests and counts what they log.
 * BuildWithFloor must come first: it marks the log position, builds the level, and lays the floor
 * before making the navigation mesh from it. Points and creatures are then added to the active
 * scene.
 */
#include "tests/game/creatures/CreatureScene.h"

#include <algorithm>

#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/services/Log.h"

void CreatureScene::BuildWithFloor(LevelSceneOptions options) {
  // Taken before Build, so lines logged while the level is set up count as well.
  logStart_ = engine::Log::Lines().next;
  Build(options);
  engine::GameObject& floor = rt.activeScene().Create("Floor");
  // The box is 1 high and centred at -0.5, so its top lies at y = 0, where creatures stand.
  floor.transform().localPosition = {0.0f, -0.5f, 0.0f};
  floor.AddComponent<engine::BoxCollider>().size = {80.0f, 1.0f, 80.0f};
  RebuildNavigation();
}

void CreatureScene::RebuildNavigation() {
  // A failed ASSERT leaves just this function; the calling test carries on with the failure
  // recorded.
  ASSERT_TRUE(rt.service<engine::Navigation>().Rebuild())
      << rt.service<engine::Navigation>().lastError();
}

engine::GameObject& CreatureScene::Point(const std::string& name, glm::vec3 at) {
  engine::GameObject& point = rt.activeScene().Create(name);
  point.transform().localPosition = at;
  return point;
}

engine::GameObject& CreatureScene::Creature(const std::string& name, const std::string& tag,
                                            glm::vec3 at, float speed) {
  engine::GameObject& creature = rt.activeScene().Create(name);
  creature.tag = tag;
  creature.transform().localPosition = at;
  creature.AddComponent<engine::NavMeshAgent>().speed = speed;
  creature.AddComponent<engine::Animator>();
  auto& body = creature.AddComponent<engine::BoxCollider>();
  body.size = {0.8f, 1.0f, 1.6f};
  // Half the height of 1 lifts the box so that it spans y from 0 to 1 and rests on the floor.
  body.center = {0.0f, 0.5f, 0.0f};
  return creature;
}

int CreatureScene::LogCount(const std::string& line) const {
  const std::vector<std::string> lines = engine::Log::Lines(logStart_).lines;
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

bool CreatureScene::RunUntilLogged(const std::string& line, int before, double maxRealSeconds) {
  // With before = 0 the first matching line ends the wait; with 1, the second does.
  return RunUntil([&] { return LogCount(line) > before; }, maxRealSeconds);
}

size_t CreatureScene::CountOf(const std::vector<std::string>& played,
                              const std::string& clip) const {
  return static_cast<size_t>(std::count(played.begin(), played.end(), clip));
}
