// The errands' things as the scene builds them, and the rules of the two levels with a chain:
// level 4 is won by the towel only, and level 9's breakfast wins it by itself.
#include <gtest/gtest.h>

#include <string>

#include "GamePlayRun.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/chores/DirtCleaner.h"
#include "game/chores/UseTowel.h"

namespace {

void StartWithOk(GamePlayRun& run) {
  engine::GameObject& ok = run.Find("ObjectivePanel/OkButton");
  ASSERT_TRUE(run.Until([&] { return ok.activeInHierarchy(); }, 16.0));
  run.Click("ObjectivePanel/OkButton");
  run.Frames(2);
}

bool BoxOn(engine::GameObject& object) {
  auto* box = object.GetComponent<engine::BoxCollider>();
  return box && box->enabled();
}

// Puts the player on the spot and lets two physics steps see it there.
void StandAt(GamePlayRun& run, const std::string& spot) {
  run.Find("Player").transform().setPosition(run.Find(spot).transform().position());
  run.Frames(3);
}

TEST(GamePlayErrands, TheThingsEachChoreCountsAreThereInTheRightNumber) {
  GamePlayRun run(0);
  for (int n = 1; n <= 5; ++n) {
    engine::GameObject& dirt = run.Find("Level1/Dirt" + std::to_string(n));
    EXPECT_EQ(dirt.tag, "Dirt");
    EXPECT_TRUE(BoxOn(dirt));
    engine::GameObject& bucket = run.Find("Level3/FoodBucket" + std::to_string(n));
    EXPECT_EQ(bucket.tag, "FoodBucket");
    ASSERT_GE(bucket.children().size(), 1u);
    EXPECT_FALSE(bucket.child(0)->activeSelf()) << "the food shows only once it is filled";
    EXPECT_TRUE(BoxOn(bucket));
  }
  EXPECT_EQ(run.Find("Level3/FoodHeap").tag, "Showel");
  int crops = 0;
  for (int n = 1; n <= 56; ++n) {
    const std::string name = (n < 10 ? "Crop0" : "Crop") + std::to_string(n);
    engine::GameObject& crop = run.Find("Level8/" + name);
    EXPECT_EQ(crop.tag, "Crops1") << name;
    auto* body = crop.GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr) << name;
    EXPECT_FALSE(body->useGravity) << name;
    EXPECT_TRUE(BoxOn(crop)) << name;
    ++crops;
  }
  EXPECT_EQ(crops, 56);
  EXPECT_GE(engine::LayerMask::NameToLayer("CropCut"), 0);
  EXPECT_EQ(run.Find("Level5/PipeLeak").tag, "Pipe");
}

// The zones of a chain start switched off, their child 0 hidden until their step.
TEST(GamePlayErrands, TheChainsLaterStepsStartSwitchedOff) {
  GamePlayRun run(0);
  for (const char* zone : {"Level4/Towel", "Level9/FryPan", "Level9/Plate"}) {
    engine::GameObject& step = run.Find(zone);
    EXPECT_FALSE(BoxOn(step)) << zone;
  }
  EXPECT_TRUE(run.Find("Level4/Towel").child(0)->activeSelf()) << "the towel hangs in place";
  EXPECT_FALSE(run.Find("Level9/FryPan").child(0)->activeSelf());
  EXPECT_FALSE(run.Find("Level9/Plate").child(0)->activeSelf());
  EXPECT_TRUE(BoxOn(run.Find("Level4/Sink")));
  EXPECT_TRUE(BoxOn(run.Find("Level9/EggBasket")));
}

// Child order the player component counts on.
TEST(GamePlayErrands, TheToolsInViewKeepTheirPartsInTheOrderTheCodeCountsThem) {
  GamePlayRun run(0);
  engine::GameObject& basket = run.Find("PlayerCamera/BucketFPS");
  ASSERT_GE(basket.children().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(basket.child(i)->name, "BasketEgg" + std::to_string(i + 1));
    EXPECT_FALSE(basket.child(i)->activeSelf());
  }
  engine::GameObject& shovel = run.Find("PlayerCamera/ShowelFPS");
  EXPECT_EQ(shovel.child(0)->name, "FoodOnShowel");
  EXPECT_FALSE(shovel.child(0)->activeSelf());
  for (const char* tool :
       {"BroomFPS", "ShowelFPS", "StickFPS", "SpannerFPS", "BucketFPS", "CropsCutterFPS"})
    EXPECT_FALSE(run.Visible(std::string("PlayerCamera/") + tool)) << tool;
}

// A scenario reaches the models the chores switch by the names of the fields that hold them.
TEST(GamePlayErrands, TheModelsTheChoresSwitchAreNamedAsTheirFields) {
  GamePlayRun run(0);
  auto* towel = run.Find("Level4/Towel").GetComponent<game::UseTowel>();
  ASSERT_NE(towel, nullptr);
  ASSERT_TRUE(towel->towelSoakingHands);
  EXPECT_EQ(towel->towelSoakingHands->name, "towelSoakingHands");
  EXPECT_EQ(towel->HandTowel->name, "HandTowel");
  auto* broom = run.Find("PlayerCamera/BroomFPS").GetComponent<game::DirtCleaner>();
  ASSERT_NE(broom, nullptr);
  ASSERT_TRUE(broom->dirtParticle);
  EXPECT_EQ(broom->dirtParticle->name, "dirtParticle");
}

TEST(GamePlayErrands, WashingAloneDoesNotWinLevelFourButTheTowelDoes) {
  GamePlayRun run(4);
  StartWithOk(run);
  StandAt(run, "Level4/Sink");
  run.Click("PlayerPanel/HandWashBtn");
  run.Seconds(4.0);
  EXPECT_FALSE(run.Visible("WinPanel"));
  EXPECT_FALSE(run.Visible("PlayerPanel/UseTowelBtn"));
  StandAt(run, "Level4/Towel");
  run.Click("PlayerPanel/UseTowelBtn");
  EXPECT_TRUE(run.Until([&] { return run.Visible("WinPanel"); }, 2.0));
}

TEST(GamePlayErrands, LevelNinesBreakfastWinsItWithoutTheWeeds) {
  GamePlayRun run(9);
  StartWithOk(run);
  StandAt(run, "Level9/EggBasket");
  run.Click("PlayerPanel/PickEggFromBucketBtn");
  StandAt(run, "Level9/FryPan");
  run.Click("PlayerPanel/PaceFryPanEggBtn");
  StandAt(run, "Level9/Plate");
  run.Click("PlayerPanel/PlaceEggOnPlateBtn");
  EXPECT_TRUE(run.Until([&] { return run.Visible("WinPanel"); }, 2.0));
  EXPECT_TRUE(run.Visible("Level9/Plate/ServedEgg"));
}

// The towel, the breakfast and the crops belong to their own levels: on another level standing
// on their places offers nothing.
TEST(GamePlayErrands, OnAnotherLevelTheZonesOfLevelFourAndNineOfferNothing) {
  GamePlayRun run(9);
  StartWithOk(run);
  StandAt(run, "Level4/Towel");
  StandAt(run, "Level4/Sink");
  EXPECT_FALSE(run.Visible("PlayerPanel/HandWashBtn"));
  EXPECT_FALSE(run.Visible("PlayerPanel/UseTowelBtn"));
  run.Seconds(2.0);
  EXPECT_FALSE(run.Visible("WinPanel"));
}

}  // namespace
