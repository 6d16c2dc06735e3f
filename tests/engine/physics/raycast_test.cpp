/*
 * Fires rays along a row of three boxes and checks which ones are hit, in what order and at what
 * distance. The boxes are created before the scene goes live, so a test can first change a layer,
 * a trigger flag or an enabled state, then call GoLive and cast. The near faces lie at 4.5, 9.5
 * and 14.5 m from the origin, and the expected distances follow from these.
 */
#include "PhysicsFixture.h"
#include "engine/core/Layers.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {
// Three boxes in a row along +Z at 5, 10 and 15 m, 1 m wide; a ray from the origin along +Z.
class RaycastTest : public PhysicsFixture {
 protected:
  GameObject* near_ = nullptr;
  GameObject* middle_ = nullptr;
  GameObject* far_ = nullptr;
  void SetUp() override {
    near_ = &Box("Near", {0, 0, 5}, {1, 1, 1});
    middle_ = &Box("Middle", {0, 0, 10}, {1, 1, 1});
    far_ = &Box("Far", {0, 0, 15}, {1, 1, 1});
  }
  // Names come in the order RaycastAll returns the hits, and the tests compare whole lists, so
  // they also hold it to nearest first.
  std::vector<std::string> AllNames(float maxDistance,
                                    uint32_t mask = LayerMask::DefaultRaycastLayers(),
                                    bool triggers = true) {
    std::vector<std::string> names;
    for (const RaycastHit& h :
         Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, maxDistance, mask, triggers))
      names.push_back(h.object->name);
    return names;
  }
};
}  // namespace

TEST_F(RaycastTest, HitsTheNearestColliderWithItsPointNormalAndDistance) {
  GoLive();
  RaycastHit hit;
  // The distance is in metres whatever the direction's length: measured in multiples of (0, 0, 2)
  // it would come out as 2.25.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, 100, hit));  // direction need not be unit
  EXPECT_EQ(hit.object, near_);
  EXPECT_EQ(hit.collider, near_->GetComponent<Collider>());
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

TEST_F(RaycastTest, StopsAtTheMaximumDistance) {
  GoLive();
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.4f, hit));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.6f, hit));
  // A range of 12 m takes in the faces at 4.5 and 9.5 m and stops short of the one at 14.5 m.
  EXPECT_EQ(AllNames(12), (std::vector<std::string>{"Near", "Middle"}));
}

TEST_F(RaycastTest, SkipsLayersOutsideTheMask) {
  near_->layer = LayerMask::NameToLayer("CropCut");
  middle_->layer = LayerMask::NameToLayer("Ignore Raycast");
  GoLive();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.object, near_);  // every layer but "Ignore Raycast" by default
  ASSERT_TRUE(
      Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit,
                       LayerMask::DefaultRaycastLayers() & ~LayerMask::GetMask({"CropCut"})));
  // The near box is masked out by hand and the middle one by the default mask, so the ray goes
  // through both.
  EXPECT_EQ(hit.object, far_);
  ASSERT_TRUE(
      Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, LayerMask::GetMask({"Ignore Raycast"})));
  EXPECT_EQ(hit.object, middle_);
  EXPECT_EQ(AllNames(100, LayerMask::GetMask({"Default"})), (std::vector<std::string>{"Far"}));
}

TEST_F(RaycastTest, HitsTriggerZonesUnlessToldNotTo) {
  near_->GetComponent<Collider>()->isTrigger = true;
  GoLive();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.object, near_);
  ASSERT_TRUE(
      Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, LayerMask::DefaultRaycastLayers(), false));
  // With triggers refused, the zone does not stop the ray either; it goes on to the solid box
  // behind.
  EXPECT_EQ(hit.object, middle_);
  EXPECT_EQ(AllNames(100, LayerMask::kEverything, false),
            (std::vector<std::string>{"Middle", "Far"}));
}

// The ray starts at the centre of the near box, which is not reported as a hit, not even where the
// ray leaves it.
TEST_F(RaycastTest, PassesOutOfTheColliderItStartsIn) {
  GoLive();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.object, middle_);
}

TEST_F(RaycastTest, MissesSwitchedOffShapesAndEmptySpace) {
  near_->GetComponent<Collider>()->setEnabled(false);
  middle_->SetActive(false);
  GoLive();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_EQ(hit.object, far_);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, 100, hit));
  // A direction of zero length counts as a miss.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100, hit));
}

// Rays are tested against the physics world's own placement of the shapes, which a changed
// transform does not touch until a sync or a step carries it over. Moved to z = 7, the box has its
// face at 6.5 m; stretched to 3 m deep, it reaches 1.5 m towards the origin, to 5.5 m.
TEST_F(RaycastTest, SeesMovedShapesAfterTheNextStepOrASync) {
  GoLive();
  near_->transform().localPosition = {0, 0, 7};
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);  // still where the world last put it
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
  near_->transform().localScale = {1, 1, 3};
  RunSteps(1);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);  // grown with its scale
}
