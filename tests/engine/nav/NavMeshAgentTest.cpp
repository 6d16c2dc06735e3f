/*
 * Walks agents over small scenes and checks their speed, turning, arrival and reaction to
 * interruptions. A test lays out ground, walls and an agent, makes the scene live, and then sets a
 * destination, which plans the path at once. Running frames moves the agent along it, and the
 * tests compare its position and remaining distance with figures worked out from speed and time.
 * The path is gone once the agent arrives, so hasPath serves as the sign of arrival.
 */
#include "engine/nav/NavMeshAgent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "tests/engine/nav/NavSceneFixture.h"
#include "tests/engine/nav/NavTestGeometry.h"

namespace {

using engine::NavMeshAgent;
using navtest::PositionOf;

constexpr float kFrame = 1.0f / 60.0f;

// Passes the point as a path whose two corners coincide, so the clearance measure made for paths
// serves for a single position. The wall must carry a BoxCollider, as the pointer is dereferenced
// unchecked, and its size is halved because the measure takes half extents.
float FootprintDistance(const glm::vec3& p, const engine::GameObject& wall) {
  const auto& box = *wall.GetComponent<engine::BoxCollider>();
  engine::NavPath point{{p, p}, true};
  return navtest::ClearanceFromFootprint(
      point, {wall.transform().position(), wall.transform().rotation(), box.size / 2.0f});
}

// Gives 0 when facing +Z and 90 when facing +X, in the range -180 to 180.
float YawDegrees(const NavMeshAgent& agent) {
  const glm::vec3 f = agent.transform().forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

class AgentTest : public navtest::NavSceneFixture {};

// The farm-sized case: 200 m of ground, a 40 m wall between the agent and its destination.
TEST_F(AgentTest, WalksRoundAWallAndArrivesInPathLengthOverSpeed) {
  Ground(200);
  auto& wall = Wall("Wall", {0, 0}, {40, 2, 1});
  auto& agent = Agent({0, 0, -10});
  agent.speed = 5;
  agent.acceleration = 10;
  agent.stoppingDistance = 0.5f;
  GoLive();

  const glm::vec3 target(0, 0, 10);
  ASSERT_TRUE(agent.SetDestination(target)) << agent.lastError();
  ASSERT_TRUE(agent.hasPath());
  EXPECT_TRUE(agent.pathComplete());
  EXPECT_GE(agent.pathCorners().size(), 2u) << "it must turn at least at the wall's end";
  // Read before any frame runs, so it is the length of the whole path.
  const float length = agent.remainingDistance();
  // The shortest way touches the wall's end at (20, 0): two legs of sqrt(20² + 10²), about 44.7 m
  // together. The stopping distance is taken off as slack.
  EXPECT_GT(length, 2 * glm::length(glm::vec2(20, 10)) - agent.stoppingDistance);

  int frames = 0;
  float closestToWall = 1e9f;
  // The limit of 30 simulated seconds ends the loop if the agent gets stuck; the walk itself needs
  // about 9.
  while (agent.hasPath() && frames < 60 * 30) {
    runtime_.RunFrame();
    ++frames;
    closestToWall = std::min(closestToWall, FootprintDistance(PositionOf(agent), wall));
    ASSERT_NEAR(PositionOf(agent).y, 0, 0.02f) << "frame " << frames;
  }
  EXPECT_FALSE(agent.hasPath());
  EXPECT_LE(glm::distance(PositionOf(agent), target), agent.stoppingDistance + 0.05f);
  EXPECT_GT(closestToWall, 0.2f);
  // Cruising the length at full speed, plus the half-second of speeding up at 10 m/s².
  const float expected =
      (length - agent.stoppingDistance) / agent.speed + agent.speed / (2 * agent.acceleration);
  // For a 45 m path this is 44.5 / 5 + 5 / 20 = 9.15 s. Reaching 5 m/s takes 0.5 s at half the
  // speed on average, which costs 0.25 s. There is no term for braking, so slowing down before the
  // goal would break this.
  EXPECT_NEAR(frames * kFrame, expected, 2 * kFrame);
  EXPECT_NEAR(agent.remainingDistance(), agent.stoppingDistance, 0.05f);
}

TEST_F(AgentTest, TravelsSpeedTimesScaledFrameTime) {
  struct Case {
    float timeScale;
    float expectedMetres;  // in 30 frames at 4 m/s
  };
  Ground(60);
  auto& agent = Agent({-20, 0, 0});
  agent.speed = 4;
  agent.acceleration = 0;  // full speed at once
  GoLive();
  ASSERT_TRUE(agent.SetDestination({20, 0, 0}));
  // 30 frames are half a second, so 4 m/s gives 2 m at scale 1 and 1 m at scale 0.5. The zero
  // cases come after movement, to show that a pause freezes an agent under way without losing its
  // path. All cases share one 40 m walk, of which 3 m are used.
  for (const Case& c : {Case{1, 2}, Case{0, 0}, Case{0.5f, 1}, Case{0, 0}}) {
    SCOPED_TRACE(c.timeScale);
    engine::Time::setTimeScale(c.timeScale);
    const glm::vec3 before = PositionOf(agent);
    const float remaining = agent.remainingDistance();
    RunFrames(30);
    EXPECT_NEAR(glm::distance(PositionOf(agent), before), c.expectedMetres, 1e-3f);
    EXPECT_NEAR(remaining - agent.remainingDistance(), c.expectedMetres, 1e-3f);
    EXPECT_TRUE(agent.hasPath());
  }
  // The scale is set through a static call, not on this test's runtime, so it is put back to keep
  // it from reaching later tests.
  engine::Time::setTimeScale(1);
}

TEST_F(AgentTest, TurnsToFaceWhereItGoesAtItsAngularSpeed) {
  struct Case {
    float angularSpeed;
    float yawAfterHalfSecond;  // starting at 0 (facing +Z), heading for +X (90)
  };
  // Half a second at 90 degrees a second gives 45, and at 60 gives 30. At 720 the agent could turn
  // 360, so that case shows it stops at the heading instead of overshooting.
  for (const Case& c : {Case{90, 45}, Case{60, 30}, Case{720, 90}}) {
    SCOPED_TRACE(c.angularSpeed);
    // A runtime of its own for each case starts the agent at yaw 0 again.
    engine::Runtime runtime;
    auto scene = std::make_unique<engine::Scene>("Turning");
    auto& ground = scene->Create("Ground");
    // The box is 1 m thick, so a centre at -0.5 puts its top at height 0.
    ground.transform().localPosition = {0, -0.5f, 0};
    ground.AddComponent<engine::BoxCollider>().size = {60, 1, 60};
    auto& object = scene->Create("Agent");
    object.transform().localPosition = {-20, 0, 0};
    auto& agent = object.AddComponent<NavMeshAgent>();
    agent.angularSpeed = c.angularSpeed;
    agent.speed = 2;
    runtime.SetActiveScene(std::move(scene));

    ASSERT_TRUE(agent.SetDestination({20, 0, 0}));
    for (int i = 0; i < 30; ++i) runtime.RunFrame();
    EXPECT_NEAR(YawDegrees(agent), c.yawAfterHalfSecond, 0.5f);
    EXPECT_NEAR(agent.transform().up().y, 1, 1e-5f) << "it stays upright";
    // It already moves while it is still turning.
    EXPECT_GT(agent.velocity().x, 0);
  }
}

TEST_F(AgentTest, FacesTheNextCornerOnEveryLegRoundAWall) {
  Ground(60);
  Wall("Wall", {0, 0}, {20, 2, 1});
  auto& agent = Agent({0, 0, -6});
  // At 60 frames a second this allows 600 degrees a frame, more than any turn needs.
  agent.angularSpeed = 36000;  // any turn within a frame
  GoLive();
  ASSERT_TRUE(agent.SetDestination({0, 0, 6}));
  ASSERT_GE(agent.pathCorners().size(), 2u);
  int frames = 0;
  while (frames++ < 60 * 20) {
    runtime_.RunFrame();
    // This check must come before front() is called, since a finished path may have no corners
    // left.
    if (!agent.hasPath()) break;
    // The first corner has to be the one still ahead, so corners already passed must leave the
    // list. Height is dropped because the agent turns about the vertical alone.
    const glm::vec3 ahead = agent.pathCorners().front() - PositionOf(agent);
    const glm::vec3 facing = agent.transform().forward();
    EXPECT_GT(glm::dot(glm::normalize(glm::vec3(ahead.x, 0, ahead.z)), facing), 0.999f)
        << "frame " << frames;
  }
  EXPECT_FALSE(agent.hasPath());
}

TEST_F(AgentTest, UnreachablePointInsideAClosedPenLeadsToItsNearestOutside) {
  Ground(60);
  // A closed 6 m pen with 1 m walls around (10, 10).
  Wall("North", {10, 13.5f}, {8, 2, 1});
  Wall("South", {10, 6.5f}, {8, 2, 1});
  Wall("East", {13.5f, 10}, {1, 2, 8});
  Wall("West", {6.5f, 10}, {1, 2, 8});
  auto& agent = Agent({10, 0, -10});
  agent.speed = 6;
  GoLive();

  // A destination that can't be reached still succeeds with a partial path; pathComplete tells the
  // two apart.
  ASSERT_TRUE(agent.SetDestination({10, 0, 10})) << agent.lastError();
  EXPECT_FALSE(agent.pathComplete());
  RunUntilStill(agent, 20);
  EXPECT_FALSE(agent.hasPath());
  // Any side is as near; the agent ends just outside one of them (outer faces 4 m from the
  // middle, plus the mesh's clearance).
  const glm::vec2 fromMiddle = glm::vec2(PositionOf(agent).x, PositionOf(agent).z) - glm::vec2(10);
  // The larger of the two offsets exceeds 4 just when the agent is outside the square of outer
  // faces. The pen's corners are 4 * sqrt(2), about 5.66 m, from the middle, so the 5.5 limit
  // below also rules out stopping beyond a corner.
  EXPECT_GT(glm::max(std::abs(fromMiddle.x), std::abs(fromMiddle.y)), 4);
  EXPECT_LT(glm::length(fromMiddle), 5.5f);
}

TEST_F(AgentTest, DestinationOffTheMeshIsRefusedAndTheAgentStays) {
  Ground(60);
  auto& agent = Agent({0, 0, 0});
  GoLive();
  // The ground ends at z = 30, so this point is 70 m past its edge.
  EXPECT_FALSE(agent.SetDestination({0, 0, 100}));
  EXPECT_NE(agent.lastError().find("off the navigation mesh"), std::string::npos)
      << agent.lastError();
  EXPECT_FALSE(agent.hasPath());
  RunFrames(30);
  EXPECT_NEAR(glm::distance(PositionOf(agent), glm::vec3(0, 0, 0)), 0, 1e-4f);
}

TEST_F(AgentTest, NewDestinationMidWalkIsFollowedFromWhereTheAgentIs) {
  Ground(60);
  auto& agent = Agent({0, 0, 0});
  agent.speed = 6;
  GoLive();
  ASSERT_TRUE(agent.SetDestination({20, 0, 0}));
  RunFrames(60);  // about 6 m towards +X
  const glm::vec3 turnedAt = PositionOf(agent);
  EXPECT_GT(turnedAt.x, 3);
  ASSERT_TRUE(agent.SetDestination({turnedAt.x, 0, 15}));
  // Straight along Z from where the agent stands; a plan from the old start or by way of the old
  // goal would be longer.
  EXPECT_NEAR(agent.remainingDistance(), 15, 0.05f);
  // The same point again is not a new plan: the agent keeps going as before.
  RunFrames(10);
  const float remaining = agent.remainingDistance();
  ASSERT_TRUE(agent.SetDestination({turnedAt.x, 0, 15}));
  // No frame runs between the two readings, so a difference could come just from planning again.
  EXPECT_NEAR(agent.remainingDistance(), remaining, 1e-4f);
  RunUntilStill(agent, 10);
  EXPECT_NEAR(glm::distance(PositionOf(agent), glm::vec3(turnedAt.x, 0, 15)), 0, 0.01f);
}

TEST_F(AgentTest, StoppedAgentHoldsItsPathAndGoesOnWhenReleased) {
  Ground(60);
  auto& agent = Agent({0, 0, 0});
  GoLive();
  ASSERT_TRUE(agent.SetDestination({10, 0, 0}));
  RunFrames(20);
  agent.isStopped = true;
  const glm::vec3 heldAt = PositionOf(agent);
  RunFrames(60);
  // Exact equality is meant: a stopped agent must not drift even by a rounding error.
  EXPECT_EQ(PositionOf(agent), heldAt);
  EXPECT_TRUE(agent.hasPath());
  EXPECT_EQ(agent.velocity(), glm::vec3(0));
  agent.isStopped = false;
  RunUntilStill(agent, 10);
  EXPECT_NEAR(glm::distance(PositionOf(agent), glm::vec3(10, 0, 0)), 0, 0.01f);
}

TEST_F(AgentTest, WarpPutsTheAgentOnTheMeshAndDropsItsPath) {
  Ground(60);
  Wall("Crate", {5, 5}, {2, 1, 2});
  auto& agent = Agent({0, 0, 0});
  GoLive();
  ASSERT_TRUE(agent.SetDestination({20, 0, 0}));

  // The point is 0.7 m above the ground, and the agent must land on the surface at height 0.
  ASSERT_TRUE(agent.Warp({-10, 0.7f, 10}));
  EXPECT_FALSE(agent.hasPath());
  EXPECT_NEAR(glm::distance(PositionOf(agent), glm::vec3(-10, 0, 10)), 0, 1e-3f);
  // Frames after the warp would show the old path being taken up again.
  RunFrames(10);
  EXPECT_NEAR(glm::distance(PositionOf(agent), glm::vec3(-10, 0, 10)), 0, 1e-3f);

  EXPECT_FALSE(agent.Warp({5, 0, 5})) << "inside the crate is off the mesh";
  EXPECT_FALSE(agent.lastError().empty());
}

TEST_F(AgentTest, MovedByOthersItPlansAgainFromTheNewPlace) {
  Ground(60);
  auto& agent = Agent({0, 0, 0});
  agent.speed = 5;
  GoLive();
  ASSERT_TRUE(agent.SetDestination({10, 0, 0}));
  RunFrames(10);
  agent.transform().setPosition({10, 0, 20});  // a teleport
  RunFrames(1);
  // The new place is 20 m from the goal. One frame at 5 m/s covers at most 0.083 m, so a fresh
  // plan leaves between 19.9 and 20, whereas the old path had less than 10 left.
  EXPECT_LT(agent.remainingDistance(), 20);
  EXPECT_GT(agent.remainingDistance(), 19.9f);
  RunUntilStill(agent, 10);
  EXPECT_NEAR(glm::distance(PositionOf(agent), glm::vec3(10, 0, 0)), 0, 0.01f);
}

TEST_F(AgentTest, KeepsItsOriginBaseOffsetAboveTheSurfaceUpAStep) {
  Ground(60);
  Wall("Step", {0, 8}, {6, 0.3f, 6});  // top at 0.3, climbable
  auto& agent = Agent({0, 1, -5});
  agent.baseOffset = 1;
  agent.speed = 5;
  GoLive();
  // The destination is a point on the surface, while the agent's origin rides 1 m above it, so it
  // should end at 0.3 + 1 = 1.3.
  ASSERT_TRUE(agent.SetDestination({0, 0.3f, 8}));
  EXPECT_NEAR(PositionOf(agent).y, 1, 0.02f);
  RunUntilStill(agent, 10);
  EXPECT_NEAR(PositionOf(agent).z, 8, 0.01f);
  EXPECT_NEAR(PositionOf(agent).y, 1.3f, 0.02f);
}

}  // namespace
