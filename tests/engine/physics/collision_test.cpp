/*
 * Checks which pairs of touching objects report a collision, to whom and how often. Boxes, balls
 * and character controllers are placed in a scene with Listeners on them, the scene goes live and
 * physics runs long enough for them to meet. The records are then filtered by the other object's
 * name, because contact with the ground is written down in the same list.
 */
#include "PhysicsFixture.h"

using namespace engine;
using physics_test::Listener;
using physics_test::Mover;
using physics_test::PhysicsFixture;

namespace {
class CollisionTest : public PhysicsFixture {};

enum class Kind { Static, Kinematic, Dynamic };

struct PairCase {
  const char* name;
  Kind falling;  // the upper box, dropped (or, when not dynamic, lowered) onto the lower one
  Kind below;
  bool reported;
};

class CollisionPairs : public CollisionTest, public ::testing::WithParamInterface<PairCase> {
 protected:
  GameObject& Place(const char* name, const glm::vec3& at, Kind kind) {
    auto& o = Box(name, at, {1, 1, 1});
    if (kind == Kind::Kinematic) Body(o, 1, true);
    if (kind == Kind::Dynamic) Body(o, 1);
    // Gravity brings down a dynamic box; the other kinds need a Mover, which lowers them at 1 m/s
    // by writing the transform directly.
    if (kind != Kind::Dynamic) o.AddComponent<Mover>(glm::vec3(0, -1, 0), Mover::By::Transform);
    return o;
  }
};
}  // namespace

TEST_P(CollisionPairs, ReportEnterOnceToBothSidesWhenABodyIsInvolved) {
  const PairCase& c = GetParam();
  Ground();
  // Built here and not through Place, which would give a static or kinematic base a Mover and sink
  // it away from the box above.
  auto& base = Box("Base", {0, 0.5f, 0}, {1, 1, 1});
  if (c.below == Kind::Dynamic) Body(base, 1);
  if (c.below == Kind::Kinematic) Body(base, 1, true);
  auto& top = Place("Top", {0, 2.0f, 0}, c.falling);
  auto& topEars = top.AddComponent<Listener>();
  auto& baseEars = base.AddComponent<Listener>();
  GoLive();
  // The gap is 0.5 m, from the top box's underside at 1.5 to the base's top at 1. Forty steps are
  // 0.8 s, which leaves time after the touch for a wrong second report to appear.
  RunSteps(40);  // lowered at 1 m/s, the top box reaches the base after 0.5 s
  if (!c.reported) {
    EXPECT_TRUE(topEars.With("Base").empty());
    EXPECT_TRUE(baseEars.With("Top").empty());
    return;
  }
  ASSERT_EQ(topEars.With("Base").size(), 1u);
  ASSERT_EQ(baseEars.With("Top").size(), 1u);
  EXPECT_EQ(topEars.lastCollision.gameObject, &base);
  // A dynamic base also touches the ground, but it rests there from the start, so the top box is
  // the later contact and the one kept.
  EXPECT_EQ(baseEars.lastCollision.gameObject, &top);
  EXPECT_EQ(topEars.lastCollision.collider, base.GetComponent<Collider>());
  EXPECT_GT(topEars.lastCollision.normal.y, 0.9f);  // pointing from the base up at the top box
  EXPECT_LT(baseEars.lastCollision.normal.y, -0.9f);
  EXPECT_NEAR(topEars.lastCollision.point.y, 1.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Collision, CollisionPairs,
    ::testing::Values(PairCase{"DynamicOnStatic", Kind::Dynamic, Kind::Static, true},
                      PairCase{"DynamicOnKinematic", Kind::Dynamic, Kind::Kinematic, true},
                      PairCase{"DynamicOnDynamic", Kind::Dynamic, Kind::Dynamic, true},
                      PairCase{"KinematicIntoDynamic", Kind::Kinematic, Kind::Dynamic, true},
                      PairCase{"KinematicIntoStatic", Kind::Kinematic, Kind::Static, false},
                      PairCase{"StaticIntoStatic", Kind::Static, Kind::Static, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollisionTest, TriggerZonesAreNeverCollisions) {
  Ground();
  auto& zone = Box("Zone", {0, 0.5f, 0}, {2, 1, 2}, true);
  auto& zoneEars = zone.AddComponent<Listener>();
  auto& ball = Ball("Ball", {0, 3, 0}, 0.25f);
  Body(ball);
  GoLive();
  // The ball falls 2.75 m to the ground in about 0.75 s, so by now it has crossed the zone and
  // come to rest.
  RunSeconds(2.0);
  EXPECT_EQ(zoneEars.Count("collision"), 0);
  ASSERT_FALSE(zoneEars.With("Ball").empty());
  EXPECT_EQ(zoneEars.With("Ball").front().call, "enter");
  EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.01f);  // fell through the zone
}

// Moving 0.06 m per step, the player covers the 2 m to the crate in about 34 steps and pushes
// against it for the rest of the 100. The downward part of the velocity presses it on the ground
// throughout, so both contacts last and still may be reported just once.
TEST_F(CollisionTest, ControllerRunningIntoThingsReportsEachOnceWhileItKeepsPushing) {
  Ground();
  auto& crate = Box("Crate", {3, 0.5f, 0}, {1, 1, 1});
  Body(crate, 500.0f);  // too heavy to notice
  Box("Wall", {0, 1, 4}, {10, 2, 1});
  auto& player = Make("Player", {0, 1.05f, 0});
  player.AddComponent<CharacterController>();
  auto& ears = player.AddComponent<Listener>();
  auto& crateEars = crate.AddComponent<Listener>();
  player.AddComponent<Mover>(glm::vec3(3, -2, 0), Mover::By::Controller);
  GoLive();
  RunSteps(100);
  EXPECT_EQ(ears.With("Crate").size(), 1u);
  EXPECT_EQ(crateEars.With("Player").size(), 1u);
  EXPECT_EQ(ears.With("Ground").size(), 1u);
  EXPECT_TRUE(ears.With("Wall").empty());  // never came near it
  EXPECT_EQ(ears.lastCollision.gameObject, &crate);
  EXPECT_LT(ears.lastCollision.normal.x, -0.9f);     // from the crate back at the player
  EXPECT_LT(player.transform().position().x, 2.0f);  // the crate stopped it
}

// The controller is never moved here, so the report has to come from the falling body's side of
// the contact.
TEST_F(CollisionTest, BodyFallingOnAStandingControllerIsReported) {
  Ground();
  auto& player = Make("Player", {0, 1.02f, 0});
  player.AddComponent<CharacterController>();
  auto& ears = player.AddComponent<Listener>();
  auto& ball = Ball("Ball", {0, 4, 0}, 0.25f);
  Body(ball);
  GoLive();
  RunSeconds(1.5);
  EXPECT_EQ(ears.With("Ball").size(), 1u);
  EXPECT_GT(ball.transform().position().y, 2.0f - 0.1f);  // it landed on the player's head
}
