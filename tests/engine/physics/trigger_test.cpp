/*
 * Checks the enter, stay and exit calls that overlapping trigger zones send to listeners on both
 * objects of a pair. Listeners record each call with the other object's name and the physics step,
 * and the tests then compare those records with the steps at which the shapes should meet and
 * part. Listeners and movers are added before GoLive, so step 1 is the first that can be heard.
 * The shared helpers check one pair at a time, so records are filtered by name where an object may
 * meet several others.
 */
#include "PhysicsFixture.h"

using namespace engine;
using physics_test::Heard;
using physics_test::Listener;
using physics_test::Mover;
using physics_test::PhysicsFixture;

namespace {
class TriggerTest : public PhysicsFixture {};

// Checks that a sequence is one enter, a stay on every step after it, and one exit.
void ExpectOnePassage(const std::vector<Heard>& seq, const std::string& who) {
  SCOPED_TRACE(who);
  // Stops here on a short sequence, so front(), back() and the size() - 2 index below have
  // elements to read.
  ASSERT_GE(seq.size(), 3u);
  EXPECT_EQ(seq.front().call, "enter");
  EXPECT_EQ(seq.back().call, "exit");
  // Visits everything between the first and last call. Each step must be one more than the step
  // before, so a skipped stay and a doubled one both fail.
  for (size_t i = 1; i + 1 < seq.size(); ++i) {
    EXPECT_EQ(seq[i].call, "stay");
    EXPECT_EQ(seq[i].step, seq[i - 1].step + 1) << "a step inside went without a stay";
  }
  EXPECT_EQ(seq.back().step, seq[seq.size() - 2].step + 1);
}

// The entering and leaving steps, counted from the first physics step.
struct Passage {
  uint64_t enter, exit;
};
// Needs a non-empty sequence. It takes the first and last steps without looking at the kind of
// call, which ExpectOnePassage checks.
Passage PassageOf(const std::vector<Heard>& seq) {
  return {seq.front().step, seq.back().step};
}

// MovedShape has a collider but no Rigidbody. The kinds differ in how they move, yet all must give
// the same sequence of calls.
enum class Walker { MovedShape, KinematicBody, MovePositionBody, Controller, DynamicBody };

struct WalkCase {
  const char* name;
  Walker walker;
};

class WalkIntoZone : public TriggerTest, public ::testing::WithParamInterface<WalkCase> {
 protected:
  // Puts a walker at the origin heading +X at 5 m/s (0.1 m per step).
  GameObject& MakeWalker(Walker kind) {
    auto& o = Make("Walker", {0, 1, 0});
    const glm::vec3 velocity(5, 0, 0);
    switch (kind) {
      case Walker::MovedShape:
        AddBox(o, {1, 1, 1});
        o.AddComponent<Mover>(velocity, Mover::By::Transform);
        break;
      case Walker::KinematicBody:
        AddBox(o, {1, 1, 1});
        Body(o, 1, true);
        o.AddComponent<Mover>(velocity, Mover::By::Transform);
        break;
      case Walker::MovePositionBody:
        AddBox(o, {1, 1, 1});
        Body(o, 1, true);
        o.AddComponent<Mover>(velocity, Mover::By::MovePosition);
        break;
      case Walker::Controller: {
        auto& cc = o.AddComponent<CharacterController>();
        // Half the width of the 1 m boxes, so the controller reaches as far along X as the other
        // walkers and the same overlap range fits it.
        cc.radius = 0.5f;
        cc.height = 1.0f;
        o.AddComponent<Mover>(velocity, Mover::By::Controller);
        break;
      }
      case Walker::DynamicBody: {
        AddBox(o, {1, 1, 1});
        auto& rb = Body(o, 1);
        // The scene has no ground, so gravity would drop the body below the zone before it got
        // there. It needs no Mover, as the velocity set once carries it along.
        rb.useGravity = false;
        rb.setVelocity(velocity);
        break;
      }
    }
    return o;
  }
};
}  // namespace

TEST_P(WalkIntoZone, GivesOneEnterAStayEveryStepAndOneExit) {
  auto& zone = Box("Zone", {5, 1, 0}, {2, 2, 2}, true);
  auto& zoneEars = zone.AddComponent<Listener>();
  auto& walker = MakeWalker(GetParam().walker);
  auto& walkerEars = walker.AddComponent<Listener>();
  GoLive();
  RunSteps(110);  // 11 m: through the zone and out

  ExpectOnePassage(zoneEars.With("Walker"), "zone");
  ExpectOnePassage(walkerEars.With("Zone"), "walker");
  // Counts all calls, not just those of the pair, so neither side may hear anything extra.
  EXPECT_EQ(zoneEars.heard.size(), walkerEars.heard.size());
  // Overlap while the walker's centre is within 1.5 m of the zone's: x in (3.5, 6.5).
  const Passage p = PassageOf(zoneEars.heard);
  // At 0.1 m per step the centre reaches 3.5 at step 35 and 6.5 at step 65. Two steps of slack
  // allow for shapes that just touch at the edge.
  EXPECT_NEAR(static_cast<double>(p.enter), 35.0, 2.0);
  EXPECT_NEAR(static_cast<double>(p.exit), 65.0, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Trigger, WalkIntoZone,
                         ::testing::Values(WalkCase{"MovedShape", Walker::MovedShape},
                                           WalkCase{"KinematicBody", Walker::KinematicBody},
                                           WalkCase{"MovePositionBody", Walker::MovePositionBody},
                                           WalkCase{"Controller", Walker::Controller},
                                           WalkCase{"DynamicBody", Walker::DynamicBody}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, TwoOverlappingZonesKeepTheirOwnSequences) {
  auto& first = Box("First", {5, 1, 0}, {2, 2, 2}, true);
  auto& second = Box("Second", {6, 1, 0}, {2, 2, 2}, true);
  auto& firstEars = first.AddComponent<Listener>();
  auto& secondEars = second.AddComponent<Listener>();
  auto& player = Make("Player", {0, 1, 0});
  player.AddComponent<CharacterController>().height = 1.0f;
  player.AddComponent<Mover>(glm::vec3(5, 0, 0), Mover::By::Controller);
  auto& playerEars = player.AddComponent<Listener>();
  GoLive();
  RunSteps(120);

  ExpectOnePassage(firstEars.With("Player"), "first zone");
  ExpectOnePassage(secondEars.With("Player"), "second zone");
  ExpectOnePassage(playerEars.With("First"), "player in first");
  ExpectOnePassage(playerEars.With("Second"), "player in second");
  // The zones overlap between x = 5 and 6: the player is in both for a while.
  const Passage a = PassageOf(firstEars.With("Player")), b = PassageOf(secondEars.With("Player"));
  // The zones are equal in size and 1 m apart, so at 0.1 m per step both differences are 10 steps,
  // whatever the player's radius.
  EXPECT_NEAR(static_cast<double>(b.enter - a.enter), 10.0, 1.0);
  EXPECT_NEAR(static_cast<double>(b.exit - a.exit), 10.0, 1.0);
  EXPECT_LT(b.enter, a.exit);
  // And the two zones, overlapping each other, are a pair of their own that never ends.
  EXPECT_EQ(firstEars.With("Second").size(), 120u);
  // Neither zone moves, so the 120 calls are one enter and 119 stays.
  EXPECT_EQ(firstEars.With("Second").back().call, "stay");
}

TEST_F(TriggerTest, ZoneCarriedOnAToolSeesStaticShapesAndOtherZonesItPassesOver) {
  auto& hand = Make("Hand", {0, 0.5f, 0});
  hand.AddComponent<Mover>(glm::vec3(5, 0, 0), Mover::By::Transform);
  // The Mover is on the hand, so the trigger moves only through its parent. Its centre is at 0.5 -
  // 0.25 = 0.25 m, and the cube spans heights 0 to 0.5, which meets the crop and the top 0.1 m of
  // the patch.
  auto& cutter = Make("Cutter", {0, -0.25f, 0}, &hand);
  AddBox(cutter, {0.5f, 0.5f, 0.5f}, true);
  auto& cutterEars = cutter.AddComponent<Listener>();
  auto& crop = Box("Crop", {3, 0.25f, 0}, {0.3f, 0.5f, 0.3f});
  auto& cropEars = crop.AddComponent<Listener>();
  auto& patch = Box("Patch", {6, 0, 0}, {1, 0.2f, 1}, true);
  auto& patchEars = patch.AddComponent<Listener>();
  GoLive();
  RunSteps(100);

  ExpectOnePassage(cutterEars.With("Crop"), "cutter over crop");
  ExpectOnePassage(cutterEars.With("Patch"), "cutter over patch");
  // Unfiltered on purpose of the check: a call from any other pair would break the single
  // sequence.
  ExpectOnePassage(cropEars.heard, "crop");
  ExpectOnePassage(patchEars.heard, "patch");
  // A zone-zone pair is one pair: each side hears each call once.
  EXPECT_EQ(patchEars.heard.size(), cutterEars.With("Patch").size());
}

TEST_F(TriggerTest, ShapesAtRestInsideAZoneKeepStaying) {
  auto& zone = Box("Zone", {0, 0, 0}, {10, 10, 10}, true);
  auto& ears = zone.AddComponent<Listener>();
  Ball("Inside", {1, 1, 1}, 0.5f);  // wholly within
  // The box's bottom is at -4.9 and the floor's top at -5, so it drops 0.1 m and rests at y =
  // -4.5, still inside the zone.
  auto& sleeper = Box("Sleeper", {-2, -4.4f, 0}, {1, 1, 1});
  Body(sleeper);  // falls onto the floor below and goes to sleep there
  Box("Floor", {0, -5.5f, 0}, {20, 1, 20});
  GoLive();
  RunSteps(200);
  // Must hold for the checks below to mean anything: the stays have to reach step 200 although the
  // body sleeps.
  EXPECT_TRUE(sleeper.GetComponent<Rigidbody>()->IsSleeping());
  const auto inside = ears.With("Inside");
  const auto resting = ears.With("Sleeper");
  ASSERT_EQ(inside.size(), 200u);
  EXPECT_EQ(inside.front().call, "enter");
  EXPECT_EQ(inside.back().call, "stay");
  ASSERT_FALSE(resting.empty());
  EXPECT_EQ(resting.back().call, "stay");
  EXPECT_EQ(resting.back().step, 200u);
  EXPECT_EQ(ears.Count("exit"), 0);
}

TEST_F(TriggerTest, EveryEnabledComponentOfBothObjectsHearsEachCall) {
  auto& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  auto& one = zone.AddComponent<Listener>();
  auto& two = zone.AddComponent<Listener>();
  auto& muted = zone.AddComponent<Listener>();
  // Switched off before GoLive, so it must miss even the first enter.
  muted.setEnabled(false);
  auto& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  auto& ballEars = ball.AddComponent<Listener>();
  GoLive();
  RunSteps(3);
  const std::vector<std::string> expected{"enter", "stay", "stay"};
  for (auto* ears : {&one, &two, &ballEars}) {
    ASSERT_EQ(ears->heard.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(ears->heard[i].call, expected[i]);
  }
  EXPECT_EQ(one.heard[0].other, "Ball");
  EXPECT_EQ(ballEars.heard[0].other, "Zone");
  EXPECT_TRUE(muted.heard.empty());
}

TEST_F(TriggerTest, StaysComeBeforeEntersAndEntersBeforeExitsWithinAStep) {
  Box("Left", {0, 0, 0}, {1, 1, 1}, true);
  Box("Right", {3, 0, 0}, {1, 1, 1}, true);
  Box("Yard", {1.5f, 0, 0}, {6, 2, 2}, true);  // holds both
  auto& player = Ball("Player", {0, 0, 0}, 0.2f);
  auto& ears = player.AddComponent<Listener>();
  GoLive();
  RunSteps(2);
  // In one step the player goes from Left to Right, staying in the yard.
  player.transform().localPosition = {3, 0, 0};
  // Drops the calls of the first two steps, so the comparison below sees only the step of the
  // jump.
  ears.heard.clear();
  RunSteps(1);
  const uint64_t step = world().stepCount();
  // Compares order, names and step at once. The jump to x = 3 leaves Left, which ends at 0.5, and
  // lands in Right, which starts at 2.5, while Yard spans -1.5 to 4.5.
  EXPECT_EQ(ears.heard,
            (std::vector<Heard>{
                {"stay", "Yard", step}, {"enter", "Right", step}, {"exit", "Left", step}}));
}
