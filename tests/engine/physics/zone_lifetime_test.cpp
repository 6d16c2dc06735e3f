#include "PhysicsFixture.h"

using namespace engine;
using physics_test::Heard;
using physics_test::Listener;
using physics_test::PhysicsFixture;

namespace {
class ZoneLifetimeTest : public PhysicsFixture {};

enum class GoneBy { DisablingCollider, DeactivatingObject, DestroyingObject };
enum class WhoGoes { Visitor, Zone };

struct GoneCase {
  const char* name;
  GoneBy how;
  WhoGoes who;
};

class LeavingTheWorldInsideAZone : public ZoneLifetimeTest,
                                   public ::testing::WithParamInterface<GoneCase> {};

void TakeAway(GameObject& o, GoneBy how) {
  switch (how) {
    case GoneBy::DisablingCollider:
      o.GetComponent<Collider>()->setEnabled(false);
      break;
    case GoneBy::DeactivatingObject:
      o.SetActive(false);
      break;
    case GoneBy::DestroyingObject:
      Destroy(o);
      break;
  }
}

void BringBack(GameObject& o, GoneBy how) {
  if (how == GoneBy::DisablingCollider) o.GetComponent<Collider>()->setEnabled(true);
  if (how == GoneBy::DeactivatingObject) o.SetActive(true);
}
}  // namespace

// The chosen rule: a collider leaving the world inside a zone ends the pair without any exit
// call, on either side; coming back while still inside starts the pair again with an enter.
TEST_P(LeavingTheWorldInsideAZone, EndsThePairWithoutAnExit) {
  const GoneCase& c = GetParam();
  auto& zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
  auto& visitor = Ball("Visitor", {0, 0, 0}, 0.5f);
  // A bystander stays in the zone throughout: calls for other pairs go on.
  auto& zoneEars = zone.AddComponent<Listener>();
  auto& visitorEars = visitor.AddComponent<Listener>();
  Ball("Bystander", {1, 0, 0}, 0.5f);
  GoLive();
  RunSteps(3);
  ASSERT_EQ(zoneEars.With("Visitor").size(), 3u);

  GameObject& goer = c.who == WhoGoes::Visitor ? visitor : zone;
  const bool destroyed = c.how == GoneBy::DestroyingObject;
  TakeAway(goer, c.how);
  RunSteps(5);  // a destroy takes effect at the end of its frame, before these steps

  // Whoever is still there heard nothing more of the pair: no stay, no exit.
  if (c.who == WhoGoes::Visitor) {
    EXPECT_EQ(zoneEars.With("Visitor").size(), 3u);
    EXPECT_EQ(zoneEars.With("Bystander").back().call, "stay");
    EXPECT_EQ(zoneEars.With("Bystander").back().step, world().stepCount());
  }
  if (!(destroyed && c.who == WhoGoes::Visitor)) {
    EXPECT_EQ(visitorEars.With("Zone").size(), 3u);
    EXPECT_EQ(visitorEars.Count("exit"), 0);
  }
  if (!(destroyed && c.who == WhoGoes::Zone)) {
    EXPECT_EQ(zoneEars.Count("exit"), 0);
  }
  if (destroyed) return;

  BringBack(goer, c.how);
  RunSteps(2);
  const auto again = visitorEars.With("Zone");
  ASSERT_EQ(again.size(), 5u);
  EXPECT_EQ(again[3].call, "enter");
  EXPECT_EQ(again[4].call, "stay");
}

INSTANTIATE_TEST_SUITE_P(
    Trigger, LeavingTheWorldInsideAZone,
    ::testing::Values(GoneCase{"VisitorDisabled", GoneBy::DisablingCollider, WhoGoes::Visitor},
                      GoneCase{"VisitorDeactivated", GoneBy::DeactivatingObject, WhoGoes::Visitor},
                      GoneCase{"VisitorDestroyed", GoneBy::DestroyingObject, WhoGoes::Visitor},
                      GoneCase{"ZoneDisabled", GoneBy::DisablingCollider, WhoGoes::Zone},
                      GoneCase{"ZoneDeactivated", GoneBy::DeactivatingObject, WhoGoes::Zone},
                      GoneCase{"ZoneDestroyed", GoneBy::DestroyingObject, WhoGoes::Zone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZoneLifetimeTest, HandlerDeactivatingTheVisitorStopsAllCallsToIt) {
  auto& zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
  auto& zoneEars = zone.AddComponent<Listener>();
  auto& item = Ball("Item", {0, 0, 0}, 0.5f);
  auto& itemEars = item.AddComponent<Listener>();
  zoneEars.onCall = [&](const std::string& call, Collider& other) {
    if (call == "stay") other.gameObject().SetActive(false);  // taken
  };
  GoLive();
  RunSteps(6);
  EXPECT_EQ(zoneEars.heard, (std::vector<Heard>{{"enter", "Item", 1}, {"stay", "Item", 2}}));
  // The item heard its enter; its stay in step 2 went out only if it came before the zone's.
  ASSERT_FALSE(itemEars.heard.empty());
  EXPECT_EQ(itemEars.heard[0].call, "enter");
  for (const Heard& h : itemEars.heard) EXPECT_LE(h.step, 2u);
}

TEST_F(ZoneLifetimeTest, HandlerDestroyingItsOwnZoneIsSafeAndSilencesTheRestOfTheStep) {
  auto& zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
  int zoneCalls = 0;  // kept here: the zone's own listener goes with the zone
  zone.AddComponent<Listener>().onCall = [&](const std::string&, Collider&) {
    ++zoneCalls;
    Destroy(zone);
  };
  auto& first = Ball("First", {-1, 0, 0}, 0.5f);
  auto& second = Ball("Second", {1, 0, 0}, 0.5f);
  auto& firstEars = first.AddComponent<Listener>();
  auto& secondEars = second.AddComponent<Listener>();
  GoLive();
  RunSteps(4);
  // The zone is gone at the end of the first frame with a step; only one call reached it.
  EXPECT_EQ(zoneCalls, 1);
  EXPECT_LE(firstEars.heard.size() + secondEars.heard.size(), 1u);
  EXPECT_EQ(world().colliderCount(), 2u);
}

TEST_F(ZoneLifetimeTest, HandlerSwitchingOffASiblingComponentKeepsTheCallFromIt) {
  auto& zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
  auto& first = zone.AddComponent<Listener>();
  auto& second = zone.AddComponent<Listener>();
  first.onCall = [&](const std::string&, Collider&) { second.setEnabled(false); };
  Ball("Ball", {0, 0, 0}, 0.5f);
  GoLive();
  RunSteps(2);
  EXPECT_EQ(first.heard.size(), 2u);
  EXPECT_TRUE(second.heard.empty());
}

TEST_F(ZoneLifetimeTest, ShapeSwitchedOnByAHandlerJoinsFromTheNextStep) {
  auto& zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
  auto& zoneEars = zone.AddComponent<Listener>();
  auto& egg = Ball("Egg", {1, 0, 0}, 0.2f);
  egg.SetActive(false);
  Ball("Hen", {-1, 0, 0}, 0.5f);
  zoneEars.onCall = [&](const std::string& call, Collider&) {
    if (call == "enter") egg.SetActive(true);
  };
  GoLive();
  RunSteps(3);
  const auto egged = zoneEars.With("Egg");
  ASSERT_EQ(egged.size(), 2u);
  EXPECT_EQ(egged[0], (Heard{"enter", "Egg", 2}));
}
