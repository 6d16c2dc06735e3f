/*
 * Runs bodies through a stepped physics world and checks where they end up, how fast they move and
 * what a downward ray then hits. Each test builds its objects, calls GoLive, advances by steps or
 * seconds, and compares the result with a value worked out by hand. Changes made to a body or
 * transform between runs must show in the steps that follow.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/Time.h"

using namespace engine;
using physics_test::Listener;
using physics_test::PhysicsFixture;

namespace {
class RigidbodyTest : public PhysicsFixture {};

// Records the game time of its object's first collision.
class LandingClock : public Component {
  ENGINE_COMPONENT(LandingClock)
 public:
  // Negative means no collision yet, so a ball that never lands fails the time check.
  double landedAt = -1.0;
  void OnCollisionEnter(const Collision&) override {
    if (landedAt < 0) landedAt = Time::time();
  }
};
}  // namespace

TEST_F(RigidbodyTest, BallDroppedFromFiveMetresLandsAfterAboutOneSecondAndRests) {
  Ground();
  const float r = 0.25f;
  // The centre starts one radius above 5 m, so the gap under the ball is the 5 m used in the
  // formula.
  auto& ball = Ball("Ball", {0, 5.0f + r, 0}, r);
  Body(ball);
  auto& clock = ball.AddComponent<LandingClock>();
  GoLive();

  RunSeconds(3.0);
  // Free fall: t = sqrt(2h/g) = 1.0096 s; steps are 0.02 s apart.
  EXPECT_NEAR(clock.landedAt, std::sqrt(2.0 * 5.0 / 9.81), 0.03);
  EXPECT_NEAR(ball.transform().position().y, r, 0.01f);
  EXPECT_LT(glm::length(ball.GetComponent<Rigidbody>()->velocity()), 0.05f);
}

TEST_F(RigidbodyTest, AlmostFrozenTimeHoldsAFallingBodyForASecondOfRealTime) {
  Ground();
  auto& ball = Ball("Ball", {0, 5, 0}, 0.5f);
  Body(ball);
  GoLive();
  // Sixty frames are about a second of real time, or 0.00001 s of game time at this scale, far
  // short of a 0.02 s step. With no step run, the height can be compared exactly.
  Time::setTimeScale(0.00001f);
  const uint64_t stepsBefore = world().stepCount();
  for (int frame = 0; frame < 60; ++frame) rt.RunFrame();
  EXPECT_EQ(ball.transform().position().y, 5.0f);
  EXPECT_EQ(world().stepCount(), stepsBefore);

  Time::setTimeScale(1.0f);
  // Free fall for 0.5 s covers about 1.23 m, from 5 down to about 3.77.
  RunSeconds(0.5);
  EXPECT_LT(ball.transform().position().y, 4.0f);  // the same body does fall at normal speed
}

struct ForceCase {
  const char* name;
  ForceMode mode;
  float amount;
  float expectedSpeed;  // for a 2 kg body after the step that applies it
};

class ForceModes : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeTheVelocityOnceAndOnlyOnce) {
  const ForceCase& c = GetParam();
  auto& ball = Ball("Ball", {0, 10, 0}, 0.5f);
  auto& rb = Body(ball, 2.0f);
  // Without gravity only the tested force can change the velocity, and y must stay at 10.
  rb.useGravity = false;
  GoLive();
  RunSteps(1);
  rb.AddForce({c.amount, 0, 0}, c.mode);
  RunSteps(1);
  EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-3f);
  RunSteps(10);
  EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-3f);
  // The step that applies the force already moves the body at the new speed, and ten more follow.
  // For Force that is 5 m/s × 0.02 s × 11 = 1.1 m.
  EXPECT_NEAR(ball.transform().position().x, c.expectedSpeed * 0.02f * 11, 1e-3f);
  EXPECT_NEAR(ball.transform().position().y, 10.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Rigidbody, ForceModes,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, 500.0f, 500.0f / 2.0f * 0.02f},
                      ForceCase{"Acceleration", ForceMode::Acceleration, 100.0f, 100.0f * 0.02f},
                      ForceCase{"Impulse", ForceMode::Impulse, 10.0f, 5.0f},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, 3.0f, 3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndIgnoresGravityAndForces) {
  auto& stick = Box("Stick", {0, 2, 0}, {0.1f, 0.1f, 1});
  auto& rb = Body(stick, 1.0f, true);
  GoLive();
  RunSteps(5);
  rb.AddForce({0, 0, 1000});
  stick.transform().localPosition = {1, 2, 0};
  RunSteps(5);
  EXPECT_EQ(stick.transform().position(), glm::vec3(1, 2, 0));

  RaycastHit hit;
  // The scene holds nothing else, so a shape left behind at x = 0 would make the ray miss.
  ASSERT_TRUE(Physics::Raycast({1, 10, 0}, {0, -1, 0}, 20, hit));
  EXPECT_EQ(hit.object, &stick);  // the shape went where the transform went
}

TEST_F(RigidbodyTest, ReleasedKinematicBodyFallsWithTheForceItIsThrownWith) {
  Ground();
  auto& stick = Box("Stick", {0, 2, 0}, {0.1f, 0.1f, 1});
  auto& rb = Body(stick, 1.0f, true);
  rb.useGravity = false;
  GoLive();
  RunSteps(3);
  EXPECT_EQ(stick.transform().position().y, 2.0f);

  // All three changes come before a single step, which must already treat the body as dynamic and
  // take the whole force: -500 N / 1 kg × 0.02 s = -10 m/s.
  rb.isKinematic = false;
  rb.useGravity = true;
  rb.AddForce({0, 0, -500});
  RunSteps(1);
  EXPECT_NEAR(rb.velocity().z, -10.0f, 1e-3f);
  RunSeconds(2.0);
  // Falling 1.95 m takes about 0.63 s, in which the stick flies some 6.3 m along -Z.
  EXPECT_LT(stick.transform().position().z, -5.0f);
  EXPECT_NEAR(stick.transform().position().y, 0.05f, 0.03f);  // lying on the ground
}

TEST_F(RigidbodyTest, KinematicBodyPushesDynamicBodiesAside) {
  Ground();
  auto& crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
  Body(crate, 1.0f);
  auto& pusher = Box("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
  Body(pusher, 1.0f, true);
  pusher.AddComponent<physics_test::Mover>(glm::vec3(2, 0, 0),
                                           physics_test::Mover::By::MovePosition);
  GoLive();
  // At 2 m/s the pusher covers 6 m, from -3 to 3. The 1 m cubes meet when it reaches -1, after
  // which the crate's centre stays at least about 1 m ahead.
  RunSeconds(3.0);
  // The pusher ends at x = 3; the crate was shoved ahead of it.
  EXPECT_NEAR(pusher.transform().position().x, 3.0f, 0.1f);
  EXPECT_GT(crate.transform().position().x, 3.5f);
}

TEST_F(RigidbodyTest, MovingTheTransformOfADynamicBodyPutsItThere) {
  Ground();
  auto& ball = Ball("Ball", {0, 0.5f, 0}, 0.5f);
  auto& rb = Body(ball);
  GoLive();
  RunSeconds(0.5);
  rb.setVelocity({1, 0, 0});
  // Written after the velocity, so the step has to take the new place and still add 1 m/s × 0.02 s
  // = 0.02 m to x.
  ball.transform().localPosition = {20, 3, 0};
  RunSteps(1);
  EXPECT_NEAR(ball.transform().position().x, 20.02f, 1e-3f);  // kept its velocity
  EXPECT_LT(ball.transform().position().y, 3.0f);
}

TEST_F(RigidbodyTest, ShapesOnChildrenMoveWithTheBodyAndGrowWithScale) {
  Ground();
  auto& cart = Box("Cart", {0, 3, 0}, {1, 1, 1});
  cart.transform().localScale = glm::vec3(2);  // a 2 m cube
  Body(cart, 5.0f);
  auto& mast = Make("Mast", {0, 1, 0}, &cart);         // 2 m above the cart's centre, scaled
  mast.AddComponent<SphereCollider>().radius = 0.25f;  // 0.5 m in the world
  GoLive();
  RunSeconds(3.0);
  EXPECT_NEAR(cart.transform().position().y, 1.0f, 0.02f);  // the scaled cube rests on the ground

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, hit));
  EXPECT_EQ(hit.object, &mast);  // the part is told apart from the body it belongs to
  EXPECT_EQ(hit.collider->attachedRigidbody(), cart.GetComponent<Rigidbody>());
  // Cart centre at 1, plus the mast's offset 1 × 2, plus its radius 0.25 × 2, gives 3.5.
  EXPECT_NEAR(hit.point.y, 3.5f, 0.02f);
}

TEST_F(RigidbodyTest, DisablingTheBodyLeavesItsShapeBehindAsAStaticCollider) {
  auto& ball = Ball("Ball", {0, 5, 0}, 0.5f);
  auto& rb = Body(ball);
  GoLive();
  RunSteps(10);
  const float y = ball.transform().position().y;
  EXPECT_LT(y, 5.0f);
  rb.setEnabled(false);
  RunSteps(10);
  // Exact equality holds only if no step moves the ball once its body is off.
  EXPECT_EQ(ball.transform().position().y, y);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, hit));
  EXPECT_EQ(hit.object, &ball);
  EXPECT_EQ(hit.collider->attachedRigidbody(), nullptr);
}
