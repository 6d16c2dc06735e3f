/*
 * Checks a stick zone that reacts to a wolf and ignores other creatures. The fixture starts the
 * level and sends a tagged walker through the zone; the tests then watch the log, the animator
 * triggers and the panels. The tag is the sole difference between the two setups.
 */
#include "engine/physics/Collider.h"
#include "game/creatures/KillWolf.h"
#include "tests/game/creatures/CreatureScene.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class KillWolfTest : public CreatureScene {
 protected:
  engine::GameObject* walker = nullptr;

  // A started level 11 with a stick zone lying 4 m ahead of a creature walking east.
  void BuildWalkerTowardsTheStick(const std::string& tag) {
    BuildWithFloor(AtLevel(11).Items(0));
    engine::GameObject& stick = Point("ThrownStick", {4.0f, 0.3f, 0.0f});
    auto& zone = stick.AddComponent<engine::BoxCollider>();
    // A trigger reports contact without blocking, so the walker can pass through it.
    zone.isTrigger = true;
    // Centred at x = 4, the zone spans 3.5 to 4.5, and at 3 m/s the walker gets there in about a
    // second.
    zone.size = {1.0f, 0.6f, 1.0f};
    stick.AddComponent<game::KillWolf>();
    walker = &Creature("Walker", tag, {0.0f, 0.0f, 0.0f}, 3.0f);
    StartLevelByOk();
    rt.RunFrame();
    // The target lies well beyond the zone, so the walker does not stop inside it by itself.
    walker->GetComponent<engine::NavMeshAgent>()->SetDestination({12.0f, 0.0f, 0.0f});
  }
};

TEST_F(KillWolfTest, AWolfComingIntoTheZoneIsStoppedAndTheLevelWonOneAndAHalfGameSecondsLater) {
  BuildWalkerTowardsTheStick("Wolf");
  ASSERT_TRUE(RunUntilLogged("pakra gaya", 0, 3.0));
  const double hit = gameNow();
  EXPECT_TRUE(AnimatorOf(*walker).GetTrigger("Dead"));
  EXPECT_FALSE(director->PlayerCanvas->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return win.root->activeSelf(); }, 3.0));
  // Measured from the hit, with room for one and a half frames.
  EXPECT_NEAR(gameNow() - hit, 1.5, 1.5 * kFrame);
}

TEST_F(KillWolfTest, AnythingElseWalksThroughUnnoticed) {
  BuildWalkerTowardsTheStick("Player");
  RunRealSeconds(5.0);
  // Past 6 m the walker has left the zone's far edge at 4.5, so the silence below is not due to
  // falling short.
  EXPECT_GT(walker->transform().position().x, 6.0f) << "it did pass the zone";
  EXPECT_EQ(LogCount("pakra gaya"), 0);
  EXPECT_FALSE(AnimatorOf(*walker).GetTrigger("Dead"));
  EXPECT_FALSE(win.root->activeSelf());
}

}  // namespace
