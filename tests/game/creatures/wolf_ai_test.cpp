/*
 * Checks the race between a wolf finishing its route, which fails the level, and a stick hitting
 * it, which wins it. BuildWolf starts the level and lays a straight route eastwards, and
 * DropStickOnTheWolf lets a physical stick fall on the moving wolf. Each outcome opens its panel
 * 1.5 game seconds after its cause, and neither cancels the other. The route length and the speed
 * of the wolf decide which comes first in a test.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/creatures/WolfAI.h"
#include "tests/game/creatures/CreatureScene.h"

namespace {

using game::EnemyStates;
using game::WolfAI;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWolfLevel = 11;

class WolfAITest : public CreatureScene {
 protected:
  engine::GameObject* wolf = nullptr;
  WolfAI* script = nullptr;
  engine::GameObject* deadCam = nullptr;
  std::vector<engine::GameObject*> route;

  // A started level with a wolf at the west end of a route of `stops` waypoints 5 m apart.
  void BuildWolf(int stops, float speed = 4.0f) {
    BuildWithFloor(AtLevel(kWolfLevel).Items(0));
    StartLevelByOk();
    deadCam = &Point("DeadCam", {0.0f, 3.0f, 0.0f});
    // Off from the start, so that finding it active later shows the attack has switched cameras.
    deadCam->SetActive(false);
    wolf = &Creature("Wolf", "Wolf", {-10.0f, 0.0f, 0.0f}, speed);
    script = &wolf->AddComponent<WolfAI>();
    for (int i = 1; i <= stops; ++i) {
      // The wolf starts at x = -10, so the stops lie at -5, 0 and 5; a single stop is 5 m away.
      route.push_back(&Point("Stop" + std::to_string(i), {-10.0f + 5.0f * i, 0.0f, 0.0f}));
      script->waypoints.emplace_back(route.back());
    }
    script->DeadCam = deadCam;
    // Lets the wolf take its first update, so tests begin with it already on its way.
    rt.RunFrame();
  }

  // Drops a stick tagged "Stick" with a body onto the wolf's back, `lead` metres ahead of it.
  engine::GameObject& DropStickOnTheWolf(float lead = 0.0f) {
    engine::GameObject& stick = rt.activeScene().Create("Stick");
    stick.tag = "Stick";
    // The wolf's box is 1 m high, so the stick starts about 0.35 m above its back and falls a
    // short way.
    stick.transform().localPosition = wolf->transform().position() + glm::vec3(lead, 1.4f, 0.0f);
    stick.AddComponent<engine::BoxCollider>().size = {0.1f, 0.1f, 1.0f};
    // The body makes the stick fall; a collider alone would hang in the air.
    stick.AddComponent<engine::Rigidbody>().mass = 1.0f;
    return stick;
  }
};

TEST_F(WolfAITest, AtTheEndOfItsRouteItAttacksAndTheLevelFailsOneAndAHalfGameSecondsLater) {
  BuildWolf(2);
  ASSERT_TRUE(director->PlayerCamera->activeSelf());
  ASSERT_TRUE(RunUntilLogged("current WayPoint up", 0, 5.0));
  EXPECT_TRUE(AnimatorOf(*wolf).GetTrigger("Run")) << "each waypoint reached sets Run";
  // The first arrival moves the index from 0 to 1, the last stop, so there is no attack yet. The
  // second arrival ends the route.
  EXPECT_EQ(script->currentWaypoint, 1);
  EXPECT_FALSE(AnimatorOf(*wolf).GetTrigger("Attack"));

  ASSERT_TRUE(RunUntilLogged("current WayPoint up", 1, 5.0));
  const double attacked = gameNow();
  EXPECT_TRUE(AnimatorOf(*wolf).GetTrigger("Attack"));
  EXPECT_FALSE(director->PlayerCamera->activeSelf());
  EXPECT_TRUE(deadCam->activeSelf());
  EXPECT_TRUE(script->waypoints.empty()) << "the route is used up";
  // The emptied route is first noticed in the next frame, which then logs the line and turns the
  // state to Idle.
  EXPECT_EQ(LogCount("Player Have no WayPoints"), 0) << "not in the frame of the attack";

  const int idleLines = LogCount("Player Have no WayPoints");
  rt.RunFrame();
  rt.RunFrame();
  EXPECT_EQ(LogCount("Player Have no WayPoints"), idleLines + 2) << "every frame after it";
  EXPECT_EQ(script->currentState, EnemyStates::Idle);
  EXPECT_TRUE(AnimatorOf(*wolf).GetTrigger("Idle"));

  ASSERT_TRUE(RunUntil([&] { return failed.root->activeSelf(); }, 3.0));
  // Repeated idle frames do not put off the failure; it is still timed from the attack.
  EXPECT_NEAR(gameNow() - attacked, 1.5, 1.5 * kFrame);
  EXPECT_FALSE(win.root->activeSelf());
}

TEST_F(WolfAITest, WithASingleWaypointItAttacksOnReachingIt) {
  BuildWolf(1);
  ASSERT_TRUE(RunUntil([&] { return deadCam->activeSelf(); }, 5.0));
  // Slightly wider than a 0.6 m reach, to allow for movement within the frame.
  EXPECT_LE(glm::distance(wolf->transform().position(), route[0]->transform().position()), 0.7f);
  EXPECT_TRUE(AnimatorOf(*wolf).GetTrigger("Attack"));
  ASSERT_TRUE(RunUntil([&] { return failed.root->activeSelf(); }, 3.0));
}

TEST_F(WolfAITest, AStickThatHitsItWinsTheLevelAndTheWolfWalksOn) {
  // At 1 m/s the 15 m route takes about 15 s, so the win comes long before an attack could.
  BuildWolf(3, 1.0f);
  DropStickOnTheWolf();
  ASSERT_TRUE(RunUntilLogged("pakra gaya", 0, 2.0));
  const double hit = gameNow();
  EXPECT_TRUE(AnimatorOf(*wolf).GetTrigger("Dead"));
  EXPECT_FALSE(director->PlayerCanvas->activeSelf());
  // A hit changes neither the state nor EnemyAlive; it sets the Dead trigger, hides the player
  // canvas and starts the wait for the win.
  EXPECT_EQ(script->currentState, EnemyStates::Patrolling);
  EXPECT_TRUE(script->EnemyAlive);

  const glm::vec3 at = wolf->transform().position();
  ASSERT_TRUE(RunUntil([&] { return win.root->activeSelf(); }, 3.0));
  EXPECT_NEAR(gameNow() - hit, 1.5, 1.5 * kFrame);
  // In 1.5 s at 1 m/s the wolf covers about 1.5 m, so more than 1 m proves that it kept walking.
  EXPECT_GT(glm::distance(wolf->transform().position(), at), 1.0f) << "still on its way";
  EXPECT_FALSE(failed.root->activeSelf());
}

TEST_F(WolfAITest, HitJustBeforeTheEndOfItsRouteItBothWinsAndFails) {
  BuildWolf(1, 4.0f);
  RunRealSeconds(0.9);  // about a metre short of the waypoint
  ASSERT_FALSE(deadCam->activeSelf());
  // The stick is dropped a metre ahead because the wolf moves at 4 m/s and would otherwise be gone
  // before it lands.
  DropStickOnTheWolf(1.0f);
  ASSERT_TRUE(RunUntilLogged("pakra gaya", 0, 1.0));
  ASSERT_TRUE(RunUntil([&] { return deadCam->activeSelf(); }, 1.0)) << "it walks on and attacks";
  // The two waits run independently, so both panels end up open together.
  ASSERT_TRUE(RunUntil([&] { return win.root->activeSelf() && failed.root->activeSelf(); }, 3.0));
}

TEST_F(WolfAITest, OnlyTheStickCounts) {
  BuildWolf(3, 1.0f);
  // The tag is changed before the next frame, so the stick falls and lands exactly as before but
  // no longer counts.
  DropStickOnTheWolf().tag = "Untagged";
  // Long enough for the fall and for the 1.5 s win delay after it.
  RunRealSeconds(2.5);
  EXPECT_EQ(LogCount("pakra gaya"), 0);
  EXPECT_TRUE(director->PlayerCanvas->activeSelf());
  EXPECT_FALSE(win.root->activeSelf());
}

TEST_F(WolfAITest, AWolfStartedIdleStandsStillLowing) {
  // Built by hand instead of with BuildWolf, which runs a frame; the state has to be Idle before
  // the first update.
  BuildWithFloor(AtLevel(kWolfLevel).Items(0));
  wolf = &Creature("Wolf", "Wolf", {0.0f, 0.0f, 0.0f}, 4.0f);
  script = &wolf->AddComponent<WolfAI>();
  // A waypoint is given so that standing still is due to the state and not to an empty route,
  // which the last check confirms.
  script->waypoints.emplace_back(&Point("Far", {15.0f, 0.0f, 0.0f}));
  script->currentState = EnemyStates::Idle;
  RunRealSeconds(1.0);
  EXPECT_TRUE(AnimatorOf(*wolf).GetTrigger("Muh"));
  EXPECT_EQ(wolf->GetComponent<engine::NavMeshAgent>()->speed, 0.0f);
  EXPECT_LT(glm::length(wolf->transform().position()), 0.5f);
  EXPECT_EQ(LogCount("Player Have no WayPoints"), 0);
}

}  // namespace
