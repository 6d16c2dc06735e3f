/*
 * Checks the cow's behaviour from patrol to homecoming, along with its chase steps and its contact
 * with the player. BuildCow lays the floor, optionally starts the level, and places the cow with
 * its waypoints and home; tests then set currentState directly where they need another state.
 * Frames are run until a log line, state or panel appears, and the moment is compared in game
 * time. Arriving home and having no waypoints both lead to the win panel.
 */
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "game/creatures/EnemyScript.h"
#include "tests/game/creatures/CreatureScene.h"

namespace {

using game::EnemyScript;
using game::EnemyStates;

// Length of one frame in seconds; time checks allow one and a half of these, about 0.025 s,
// because events are noticed only between frames.
constexpr double kFrame = 1.0 / 60.0;
constexpr int kWhistleLevel = 10;

class EnemyScriptTest : public CreatureScene {
 protected:
  engine::GameObject* cow = nullptr;
  EnemyScript* script = nullptr;
  engine::GameObject* home = nullptr;
  std::vector<engine::GameObject*> loop;

  // A cow in the middle of a triangle of waypoints, with its home to the north.
  void BuildCow(bool withWaypoints = true, bool startLevel = false) {
    BuildWithFloor(AtLevel(kWhistleLevel).Items(0));
    if (startLevel) StartLevelByOk();
    home = &Point("Home", {0.0f, 0.0f, 20.0f});
    cow = &Creature("Cow", "Untagged", {0.0f, 0.0f, 0.0f}, 4.0f);
    script = &cow->AddComponent<EnemyScript>();
    if (withWaypoints) {
      // Waypoints lie 6 m east, south and west of the start, and the loop order is the order of
      // this list. Names count from 1 while indexes count from 0.
      for (glm::vec3 at : {glm::vec3(6, 0, 0), glm::vec3(0, 0, -6), glm::vec3(-6, 0, 0)}) {
        loop.push_back(&Point("Waypoint" + std::to_string(loop.size() + 1), at));
        script->waypoints.emplace_back(loop.back());
      }
    }
    // Set after AddComponent but before any test runs a frame, so the script has its targets by
    // its first update.
    script->HomeWayPoint = home;
  }

  engine::NavMeshAgent& agent() const { return *cow->GetComponent<engine::NavMeshAgent>(); }
  float DistanceTo(const engine::GameObject& point) const {
    return glm::distance(cow->transform().position(), point.transform().position());
  }
};

TEST_F(EnemyScriptTest, WalksItsLoopOfWaypointsRoundAndRound) {
  BuildCow();
  rt.RunFrame();
  EXPECT_EQ(agent().destination(), loop[0]->transform().position())
      << "the first frame heads for the current waypoint";

  for (int arrival = 1; arrival <= 4; ++arrival) {
    // Each arrival logs one line, so waiting for more than arrival - 1 lines stops at exactly this
    // arrival.
    ASSERT_TRUE(RunUntilLogged("current WayPoint up", arrival - 1, 10.0)) << "arrival " << arrival;
    // The index has already moved on when the line is logged. Arrival 3 is at loop[2] and wraps
    // the index to 0; arrival 4 is at loop[0] again and gives 1.
    EXPECT_EQ(script->currentWaypoint, arrival % 3);
    // Arrival counts within 0.6 m; the extra 0.1 m covers movement within the frame.
    EXPECT_LE(DistanceTo(*loop[static_cast<size_t>((arrival - 1) % 3)]), 0.6f + 0.1f);
    // The new destination is set by the frame after the arrival, so one more is needed before
    // checking it.
    rt.RunFrame();
    EXPECT_EQ(agent().destination(),
              loop[static_cast<size_t>(arrival % 3)]->transform().position());
  }
  EXPECT_EQ(script->currentState, EnemyStates::Patrolling);
  EXPECT_FALSE(AnimatorOf(*cow).GetTrigger("Run")) << "patrolling sets no trigger";
  EXPECT_FALSE(win.root->activeSelf());
}

TEST_F(EnemyScriptTest, CalledHomeItRunsThereAndTheLevelIsWonTwoGameSecondsAfterItArrives) {
  BuildCow(/*withWaypoints=*/true, /*startLevel=*/true);
  RunRealSeconds(1.0);
  // Stands in for the call home: the test changes the state itself and lets the next frame react.
  script->currentState = EnemyStates::PatrolToHme;
  rt.RunFrame();
  EXPECT_TRUE(AnimatorOf(*cow).GetTrigger("Run"));
  EXPECT_EQ(agent().destination(), home->transform().position());

  ASSERT_TRUE(RunUntil([&] { return script->currentState == EnemyStates::Idle; }, 10.0));
  const double arrived = gameNow();
  EXPECT_LE(DistanceTo(*home), 0.6f);
  EXPECT_TRUE(AnimatorOf(*cow).GetTrigger("Muh"));
  EXPECT_EQ(agent().speed, 0.0f);
  EXPECT_EQ(EffectsPlayed().back(), "CowMuh") << "it lows in the frame it arrives";

  ASSERT_TRUE(RunUntil([&] { return win.root->activeSelf(); }, 3.0));
  // The win is timed from the frame in which Idle was first seen, not from the call home.
  EXPECT_NEAR(gameNow() - arrived, 2.0, 1.5 * kFrame);
}

TEST_F(EnemyScriptTest, AtHomeEveryFrameLowsAgainAndEveryWaitThatRunsOutOpensTheWinPanel) {
  BuildCow();
  script->currentState = EnemyStates::PatrolToHme;
  ASSERT_TRUE(RunUntil([&] { return script->currentState == EnemyStates::Idle; }, 10.0));
  const size_t lowsBefore = CountOf(EffectsPlayed(), "CowMuh");
  for (int i = 0; i < 10; ++i) rt.RunFrame();
  // Standing at home is not a one-time event: ten frames add ten sounds, and each of those frames
  // also starts a wait of its own.
  EXPECT_EQ(CountOf(EffectsPlayed(), "CowMuh"), lowsBefore + 10);

  // The waits run out one frame after another, each opening the win panel with its jingle.
  RunRealSeconds(2.0 - 10 * kFrame);
  const size_t jinglesBefore = CountOf(EffectsPlayed(), "LevelSuccessClip");
  for (int i = 0; i < 5; ++i) rt.RunFrame();
  // Five frames should end about five waits; one fewer is accepted because the first may fall just
  // outside the window.
  EXPECT_GE(CountOf(EffectsPlayed(), "LevelSuccessClip"), jinglesBefore + 4);
  EXPECT_TRUE(win.root->activeSelf());
}

TEST_F(EnemyScriptTest, WithoutWaypointsItStandsIdleAndTheLevelIsWonWithoutAWhistle) {
  BuildCow(/*withWaypoints=*/false);
  const double start = gameNow();
  rt.RunFrame();
  EXPECT_EQ(script->currentState, EnemyStates::Idle);
  EXPECT_GE(LogCount("Player Have no WayPoints"), 1);
  EXPECT_TRUE(AnimatorOf(*cow).GetTrigger("Idle"));
  EXPECT_TRUE(AnimatorOf(*cow).GetTrigger("Muh"));
  ASSERT_TRUE(RunUntil([&] { return win.root->activeSelf(); }, 3.0));
  // The start is read before the first frame, and the wait begins in that frame, hence the extra
  // kFrame on top of 2 s.
  EXPECT_NEAR(gameNow() - start, 2.0 + kFrame, 1.5 * kFrame);
}

TEST_F(EnemyScriptTest, NothingRunsOnceTheCowIsNotAlive) {
  BuildCow(/*withWaypoints=*/false);
  // Set before the first frame. Without this flag the same setup would go idle and win within 3 s,
  // so the run is long enough to show that nothing happened.
  script->EnemyAlive = false;
  RunRealSeconds(3.0);
  EXPECT_EQ(script->currentState, EnemyStates::Patrolling);
  EXPECT_EQ(LogCount("Player Have no WayPoints"), 0);
  EXPECT_FALSE(win.root->activeSelf());
}

TEST_F(EnemyScriptTest, TouchingThePlayerOnlyLogsAndTheLevelGoesOn) {
  BuildCow();
  engine::GameObject& farmer = rt.activeScene().Create("Farmer");
  farmer.tag = "Player";
  // The cow walks from x = 0 to x = 6 along this line, so it must meet the farmer at x = 3.
  farmer.transform().localPosition = {3.0f, 1.0f, 0.0f};  // on the way to the first waypoint
  auto& body = farmer.AddComponent<engine::CharacterController>();
  body.radius = 0.35f;
  body.height = 1.7f;
  ASSERT_TRUE(RunUntilLogged("pakra gaya", 0, 5.0));
  // Longer than the 2 s win delay, so a panel opened by the touch would have appeared by now.
  RunRealSeconds(3.0);
  EXPECT_EQ(script->currentState, EnemyStates::Patrolling);
  EXPECT_FALSE(win.root->activeSelf());
  EXPECT_FALSE(failed.root->activeSelf());
}

TEST_F(EnemyScriptTest, OnlyAChasingCowIsSteeredByTheScheduledStep) {
  BuildCow();
  // Sets the gap between later steps; the first one comes after 0.3 s regardless.
  script->decisionDelay = 0.5f;
  script->currentState = EnemyStates::Chasing;
  rt.RunFrame();
  EXPECT_NE(agent().destination(), loop[0]->transform().position())
      << "a chasing cow is not steered on its first frame";
  // One frame plus 0.25 s is about 0.27 s, still short of 0.3 s; the next 0.1 s brings it to about
  // 0.37 s.
  RunRealSeconds(0.25);
  EXPECT_NE(agent().destination(), loop[0]->transform().position()) << "not before 0.3 s";
  RunRealSeconds(0.1);
  EXPECT_EQ(agent().destination(), loop[0]->transform().position()) << "first step after 0.3 s";

  // Moving the waypoint makes the next step visible. Steps fall at about 0.3 s and 0.8 s, and this
  // run ends near 0.87 s.
  loop[0]->transform().localPosition = {8.0f, 0.0f, 3.0f};
  RunRealSeconds(0.5);
  EXPECT_EQ(agent().destination(), loop[0]->transform().position()) << "then every 0.5 s";

  script->currentState = EnemyStates::Catch;
  // The waypoint moves again, and 1 s would hold at least one more step, so an unchanged
  // destination shows that steering has stopped.
  loop[0]->transform().localPosition = {-8.0f, 0.0f, 3.0f};
  RunRealSeconds(1.0);
  EXPECT_NE(agent().destination(), loop[0]->transform().position()) << "caught: nothing steers";
}

}  // namespace
