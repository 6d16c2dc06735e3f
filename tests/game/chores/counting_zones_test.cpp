// The zones that ride on a tool and count what they meet: the broom, the shovel, a carried food
// zone and the crop cutter.
#include <gtest/gtest.h>

#include "ChoreScene.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "game/chores/CutCropScript.h"
#include "game/chores/DirtCleaner.h"
#include "game/chores/GetFoodOnShowel.h"
#include "game/chores/PlaceFoodInBuckets.h"
#include "game/level/LevelRules.h"

namespace {

// Timing checks allow for a few frames of error: 3 * kFrame is 0.05 s.
constexpr double kFrame = 1.0 / 60.0;
using Clips = std::vector<std::string>;

// The spots form a row along x, 5 m apart at z = 40, so Spot(2) is (10, 0, 40). The zones are
// built at (0, -20, 0), away from the row, and meet nothing until a test moves them.
glm::vec3 Spot(int i) {
  return {5.0f * static_cast<float>(i), 0.0f, 40.0f};
}

// The fixture builds a broom zone with its sweep animation and dust, plus five patches tagged
// "Dirt" at Spot(0) to Spot(4). The animation and the dust start switched off, so a test that
// finds them on knows that the broom did it.
class DirtCleanerTest : public ChoreScene {
 protected:
  game::DirtCleaner* broom = nullptr;
  engine::GameObject* broomZone = nullptr;
  engine::GameObject* dust = nullptr;
  std::vector<engine::GameObject*> patches;

  void SetUp() override {
    ChoreScene::SetUp();
    BuildPlayer(AtLevel(1).Items(0));
    broomZone = &Zone("BroomZone", {0, -20, 0});
    auto& sweep = broomZone->AddComponent<engine::Animation>();
    // The clip returns an identity pose, because the tests look only at whether the animation is
    // switched on, not at what it moves.
    sweep.clip = engine::AnimationClip::Procedural(
        "Sweep", 0.5f, [](float) { return engine::Pose{}; }, engine::WrapMode::Loop);
    sweep.playAutomatically = false;
    sweep.setEnabled(false);
    broom = &broomZone->AddComponent<game::DirtCleaner>();
    dust = &rt.activeScene().Create("Dust");
    auto& particles = dust->AddComponent<engine::ParticleSystem>();
    particles.playOnAwake = false;
    dust->SetActive(false);
    broom->dirtParticle = dust;
    for (int i = 0; i < 5; ++i)
      patches.push_back(&Thing("Dirt" + std::to_string(i), "Dirt", Spot(i)));
    Start();
  }
};

// Each round covers one whole sweep: the patch loses its box on contact, stays visible for half a
// second, then goes and raises the count. Round i = 0 ends with swept() at 1, and round i = 4 with
// 5, which starts the wait for the win.
TEST_F(DirtCleanerTest, EachPatchIsSweptHalfASecondThenGoesAndTheFifthWinsOneAndAHalfLater) {
  auto* sweep = broomZone->GetComponent<engine::Animation>();
  for (int i = 0; i < 5; ++i) {
    // Taken before the move so that the log searches see only this round's messages and not those
    // of earlier patches.
    const size_t since = LogNow();
    MoveTo(*broomZone, Spot(i));
    const double met = gameNow();
    EXPECT_FALSE(BoxOn(*patches[i])) << "the patch cannot count twice";
    EXPECT_TRUE(patches[i]->activeSelf()) << "still being swept";
    EXPECT_TRUE(dust->activeSelf());
    EXPECT_TRUE(sweep->enabled());
    EXPECT_TRUE(sweep->playAutomatically);
    EXPECT_TRUE(LogHas("Safai Hone lagi", since));
    EXPECT_TRUE(LogHas("Dirt per broom aa gya", since));
    ASSERT_TRUE(RunUntil([&] { return !patches[i]->activeSelf(); }, 1.0));
    EXPECT_NEAR(gameNow() - met, 0.5, 3 * kFrame);
    EXPECT_EQ(broom->swept(), i + 1);
    EXPECT_FALSE(sweep->enabled());
    EXPECT_TRUE(LogHas(std::to_string(i + 1), since));
    EXPECT_FALSE(Won());
  }
  EXPECT_EQ(ToolSounds(), Clips(5, "CleanDirt"));
  const double fifth = realNow();
  // Game time is slowed only after the fifth sweep has ended. The win must still come 1.5 s later
  // on the real clock, so a wait counted in scaled time would fail here.
  engine::Time::setTimeScale(game::levels::kPausedTimeScale);
  ASSERT_TRUE(RunUntil([&] { return Won(); }, 3.0));
  EXPECT_NEAR(realNow() - fifth, 1.5, 2 * kFrame);
}

// The one slot holds the second patch: it is hidden twice, and the first stays in sight.
TEST_F(DirtCleanerTest, TwoPatchesWithinOneSweepBothCountButOnlyTheSecondGoes) {
  // Patch 1 moves to 0.7 m past patch 0, and the broom stops first 0.7 m before patch 0. That puts
  // patch 1 1.4 m from the first stop, so the two patches are met one after the other.
  patches[1]->transform().setPosition(Spot(0) + glm::vec3(0.7f, 0, 0));
  MoveTo(*broomZone, Spot(0) - glm::vec3(0.7f, 0, 0));
  MoveTo(*broomZone, Spot(0) + glm::vec3(0.7f, 0, 0));
  // One second outlasts both half-second sweeps, so any patch still visible afterwards is staying.
  RunRealSeconds(1.0);
  EXPECT_EQ(broom->swept(), 2);
  EXPECT_TRUE(patches[0]->activeSelf());
  EXPECT_FALSE(BoxOn(*patches[0]));
  EXPECT_FALSE(patches[1]->activeSelf());
}

TEST_F(DirtCleanerTest, AnythingButDirtIsOnlyLogged) {
  Thing("Stone", "Untagged", Spot(7));
  const size_t since = LogNow();
  MoveTo(*broomZone, Spot(7));
  RunRealSeconds(1.0);
  EXPECT_TRUE(LogHas("Safai Hone lagi", since));
  EXPECT_FALSE(LogHas("Dirt per broom aa gya", since));
  EXPECT_EQ(broom->swept(), 0);
  EXPECT_FALSE(dust->activeSelf());
}

class FoodTest : public ChoreScene {
 protected:
  std::vector<engine::GameObject*> buckets;

  // The last argument must give each bucket a child, since Filled() reads child(0) without
  // checking that there is one.
  void BuildBuckets() {
    for (int i = 0; i < 5; ++i)
      buckets.push_back(&Thing("Bucket" + std::to_string(i), "FoodBucket", Spot(i), true));
  }
  bool Filled(int i) const { return buckets[i]->child(0)->activeSelf(); }
};

// Order matters here: the shovel visits bucket 0 empty, then the heap, then all the buckets.
// Bucket 0 must keep its box through the empty visit, or it could not be filled on the second one.
TEST_F(FoodTest, TheShovelFillsOnlyAfterTheHeapAndTheFourthBucketChangesTheObjective) {
  BuildPlayer(AtLevel(3).Items(0));
  engine::GameObject& food = engine::GameObject::Create("Food", pm->ShowelFPS.get());
  // Hidden at the start, so that finding it active later proves that the heap loaded the shovel.
  food.SetActive(false);
  engine::GameObject& shovel = Zone("ShovelZone", {0, -20, 0});
  auto& loader = shovel.AddComponent<game::GetFoodOnShowel>();
  engine::GameObject& heap = Thing("FoodHeap", "Showel", Spot(8));
  BuildBuckets();
  Start();

  MoveTo(shovel, Spot(0));
  EXPECT_FALSE(Filled(0)) << "an empty shovel fills nothing";
  EXPECT_TRUE(BoxOn(*buckets[0]));
  const size_t since = LogNow();
  MoveTo(shovel, heap.transform().position());
  EXPECT_TRUE(loader.loaded());
  EXPECT_TRUE(food.activeSelf()) << "food shows on the shovel";
  EXPECT_TRUE(LogHas("Showel per food aa gya", since));
  for (int i = 0; i < 4; ++i) {
    MoveTo(shovel, Spot(i));
    EXPECT_TRUE(Filled(i));
    EXPECT_FALSE(BoxOn(*buckets[i]));
    EXPECT_EQ(loader.filled(), i + 1);
    // At i = 3 filled() has just reached 4, the count that changes the objective. The text is
    // compared character for character, so any edit to the game's string must be repeated here.
    if (i == 3) {
      EXPECT_EQ(ui->MissionObjective->text,
                "Now Goto Chicken Coop and put their food in teir tray.");
    }
  }
  // The last bucket is entered by setting the position directly and running until the count
  // changes, so that the 1.5 s is timed from the frame of the fifth fill.
  shovel.transform().setPosition(Spot(4));
  ASSERT_TRUE(RunUntil([&] { return loader.filled() == 5; }, 0.2));
  const double fifth = realNow();
  EXPECT_TRUE(Filled(4));
  EXPECT_TRUE(LogHas("Khana bucket hoo gaya", since));
  // Six plays are one for loading at the heap and one for each of the five buckets; the visit with
  // the empty shovel adds none.
  EXPECT_EQ(ToolSounds(), Clips(6, "PlaceFood"));
  ASSERT_TRUE(RunUntil([&] { return Won(); }, 3.0));
  EXPECT_NEAR(realNow() - fifth, 1.5, 2 * kFrame);
}

TEST_F(FoodTest, ACarriedFoodZoneFillsEachBucketOnceAndTheFifthWins) {
  BuildPlayer(AtLevel(3).Items(0));
  engine::GameObject& carried = Zone("FoodZone", {0, -20, 0});
  auto& feeder = carried.AddComponent<game::PlaceFoodInBuckets>();
  BuildBuckets();
  Thing("Stone", "Untagged", Spot(8));
  Start();
  const size_t since = LogNow();
  MoveTo(carried, Spot(8));
  // The stone triggers the message too, so this log line marks any contact, while filled() moves
  // only for buckets.
  EXPECT_TRUE(LogHas("Khana bucket hone laga", since));
  EXPECT_EQ(feeder.filled(), 0);
  for (int i = 0; i < 4; ++i) {
    MoveTo(carried, Spot(i));
    // Leaving for the stone makes the next move a fresh entry into the same bucket, which must not
    // raise the count.
    MoveTo(carried, Spot(8));
    MoveTo(carried, Spot(i));  // a closed bucket counts once
    EXPECT_EQ(feeder.filled(), i + 1);
    EXPECT_TRUE(Filled(i));
  }
  carried.transform().setPosition(Spot(4));
  ASSERT_TRUE(RunUntil([&] { return feeder.filled() == 5; }, 0.2));
  const double fifth = realNow();
  ASSERT_TRUE(RunUntil([&] { return Won(); }, 3.0));
  EXPECT_NEAR(realNow() - fifth, 1.5, 2 * kFrame);
}

class CropTest : public ChoreScene {
 protected:
  engine::GameObject* cutter = nullptr;
  game::CutCropScript* cuts = nullptr;

  void SetUp() override {
    ChoreScene::SetUp();
    BuildPlayer(AtLevel(8).Items(0));
    cutter = &Zone("CutterZone", {0, -20, 0});
    cuts = &cutter->AddComponent<game::CutCropScript>();
  }

  // Gravity is off so that the crop stays in place until it is cut; the cut test later expects the
  // script to have turned it on. The collider lookup relies on Thing() having added a box.
  engine::GameObject& Crop(int i) {
    engine::GameObject& crop = Thing("Crop" + std::to_string(i), "Crops1", Spot(i));
    auto& body = crop.AddComponent<engine::Rigidbody>();
    body.useGravity = false;
    crop.GetComponent<engine::BoxCollider>()->isTrigger = true;
    return crop;
  }
};

// The cut counts on contact, but its effects come at the end of a two-second turn: the box goes
// off, the layer changes, gravity comes on and the sound plays.
TEST_F(CropTest, ACutCropTipsOverForTwoSecondsThenFallsOnTheCutLayer) {
  engine::GameObject& crop = Crop(0);
  Start();
  const size_t since = LogNow();
  cutter->transform().setPosition(Spot(0));
  ASSERT_TRUE(RunUntil([&] { return cuts->cut() == 1; }, 0.2));
  const double met = gameNow();
  EXPECT_TRUE(LogHas("1", since));
  // The cutter leaves at once, because a second entry while the crop tips would count as another
  // cut.
  MoveTo(*cutter, {0, -20, 0});
  RunRealSeconds(1.0);
  EXPECT_GT(crop.transform().eulerAngles().z, 5.0f);
  EXPECT_TRUE(BoxOn(crop)) << "the collider stays during the turn";
  EXPECT_EQ(ToolSounds(), Clips{});
  ASSERT_TRUE(RunUntil([&] { return !BoxOn(crop); }, 2.0));
  EXPECT_NEAR(gameNow() - met, 2.0, 4 * kFrame);
  EXPECT_NEAR(crop.transform().eulerAngles().z, 30.0f, 0.5f);
  EXPECT_EQ(crop.layer, engine::LayerMask::NameToLayer("CropCut"));
  EXPECT_TRUE(crop.GetComponent<engine::Rigidbody>()->useGravity);
  EXPECT_EQ(ToolSounds(), Clips{"CutCrop"});
  const float y = crop.transform().position().y;
  RunRealSeconds(0.5);
  // Half a second of free fall at 9.81 m/s² is about 1.2 m, so 0.3 m leaves room for a late start.
  EXPECT_LT(crop.transform().position().y, y - 0.3f) << "it falls";
}

// The crop keeps its box while it turns, so leaving and returning within those two seconds is a
// new entry, and one crop gives a count of 2.
TEST_F(CropTest, MeetingACropAgainWhileItTipsCountsItAgain) {
  Crop(0);
  Start();
  MoveTo(*cutter, Spot(0));
  MoveTo(*cutter, {0, -20, 0});
  MoveTo(*cutter, Spot(0));
  EXPECT_EQ(cuts->cut(), 2);
}

TEST_F(CropTest, TheFiftySixthCutWinsOneAndAHalfSecondsOfRealTimeLater) {
  for (int i = 0; i < 56; ++i) Crop(i);
  Start();
  // Indices 0 to 54 make 55 cuts, one short of the win; the crop at Spot(55) is left for the timed
  // step below.
  for (int i = 0; i < 55; ++i) MoveTo(*cutter, Spot(i));
  EXPECT_EQ(cuts->cut(), 55);
  EXPECT_FALSE(Won());
  cutter->transform().setPosition(Spot(55));
  ASSERT_TRUE(RunUntil([&] { return cuts->cut() == 56; }, 0.2));
  const double last = realNow();
  engine::Time::setTimeScale(game::levels::kPausedTimeScale);
  ASSERT_TRUE(RunUntil([&] { return Won(); }, 3.0));
  EXPECT_NEAR(realNow() - last, 1.5, 2 * kFrame);
}

}  // namespace
