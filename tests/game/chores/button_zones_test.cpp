// The zones the player walks into and works with a button: sink and towel, the milking place,
// basket, pan and plate, and the double door.
#include <gtest/gtest.h>

#include "ChoreScene.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/chores/HandWash.h"
#include "game/chores/MilkingCowScript.h"
#include "game/chores/OpenDoor.h"
#include "game/chores/PickEggFromBucket.h"
#include "game/chores/PlaceEggOnPlate.h"
#include "game/chores/PlaceEggonFryPan.h"
#include "game/chores/UseTowel.h"
#include "game/level/LevelRules.h"

namespace {

// One frame at 60 per second, the unit of slack in the timing checks below.
constexpr double kFrame = 1.0 / 60.0;
using Clips = std::vector<std::string>;

// Yaw in degrees within (-180, 180].
float Yaw(const engine::GameObject& object) {
  float yaw = object.transform().eulerAngles().y;
  while (yaw > 180.0f) yaw -= 360.0f;
  while (yaw <= -180.0f) yaw += 360.0f;
  // Whole turns are removed, so 260 comes out as -100 and -180 as 180. Without this a leaf turned
  // to -100 could read as 260 and miss its expected value.
  return yaw;
}

// The places lie at least 6 apart while the zones are at most 2 wide, so standing at one does not
// touch its neighbour.
const glm::vec3 kSink{0, 0, 40}, kTowel{0, 0, 46}, kCowSide{10, 0, 40}, kBasket{20, 0, 40},
    kPan{26, 0, 40}, kPlate{32, 0, 40}, kDoor{40, 0, 40};

engine::GameObject& Hidden(engine::Scene& scene, const std::string& name) {
  engine::GameObject& object = scene.Create(name);
  object.SetActive(false);
  return object;
}

// A sink and a towel in sequence: pressing the sink's button enables the towel's box, and using
// the towel wins the level.
class WashTest : public ChoreScene {
 protected:
  game::HandWash* sink = nullptr;
  game::UseTowel* towel = nullptr;
  engine::Button* washButton = nullptr;
  engine::Button* towelButton = nullptr;
  engine::GameObject *hands = nullptr, *running = nullptr, *basin = nullptr, *soaking = nullptr,
                     *handTowel = nullptr, *hanging = nullptr;

  void SetUp() override {
    ChoreScene::SetUp();
    BuildPlayer(AtLevel(4).Items(0));
    engine::Scene& scene = rt.activeScene();
    // Starts with its box off, so it cannot offer its button until the sink switches the box on.
    engine::GameObject& towelZone = Zone("Towel", kTowel, glm::vec3(1.5f), false);
    // No field is given this object. It is reached through the zone, so it has to be a child of
    // it.
    hanging = &engine::GameObject::Create("HangingTowel", &towelZone);
    towel = &towelZone.AddComponent<game::UseTowel>();
    // The handler reads towel through this when pressed, so the member must be set by then.
    towelButton = &HiddenButton("UseTowelBtn", [this] { towel->OnTowelUseBtn(); });
    towel->UseTowelBtn = towelButton;
    soaking = &Hidden(scene, "TowelSoakingHands");
    // Off at first, so the test can see that the press enables it.
    soaking->AddComponent<engine::Animator>().setEnabled(false);
    towel->towelSoakingHands = soaking;
    handTowel = &Hidden(scene, "HandTowel");
    towel->HandTowel = handTowel;
    towel->anim = soaking->GetComponent<engine::Animator>();

    engine::GameObject& sinkZone = Zone("Sink", kSink, glm::vec3(1.5f));
    sink = &sinkZone.AddComponent<game::HandWash>();
    washButton = &HiddenButton("HandWashBtn", [this] { sink->OnHandWashBtn(); });
    sink->HandWashBtn = washButton;
    sink->towel = &towelZone;
    hands = &Hidden(scene, "Hands");
    hands->AddComponent<engine::Animator>().setEnabled(false);
    sink->Hands = hands;
    sink->anim = hands->GetComponent<engine::Animator>();
    running = &Hidden(scene, "RunningWater");
    basin = &Hidden(scene, "SinkWater");
    sink->RunningWater = running;
    sink->SinkWater = basin;
    // Comes last, when the references between zones, buttons and animators are all in place.
    Start();
  }
};

TEST_F(WashTest, TheTowelOffersNothingBeforeTheWash) {
  StandAt(kTowel);
  EXPECT_FALSE(Shown(towelButton));
}

TEST_F(WashTest, WashingRunsTheWaterForASecondThenPointsToTheTowelWhichWins) {
  StandAt(kSink);
  ASSERT_TRUE(Shown(washButton));
  // Leaving and coming back shows that the button follows the player as long as the sink is
  // unused.
  StandAway();
  EXPECT_FALSE(Shown(washButton));
  StandAt(kSink);
  const double pressed = realNow();
  Click(*washButton);
  EXPECT_FALSE(ui->PlayerPanel->activeSelf());
  EXPECT_FALSE(Shown(washButton));
  EXPECT_FALSE(BoxOn(sink->gameObject()));
  EXPECT_TRUE(hands->activeSelf());
  EXPECT_TRUE(sink->anim->enabled());
  EXPECT_TRUE(sink->anim->GetTrigger("HandWash"));
  // The towel is woken by the press itself, not by the end of the wash.
  EXPECT_TRUE(BoxOn(towel->gameObject()));
  EXPECT_TRUE(running->activeSelf());
  EXPECT_TRUE(basin->activeSelf());
  EXPECT_EQ(ToolSounds(), Clips{"RunningWater"});

  engine::Time::setTimeScale(game::levels::kPausedTimeScale);  // the wash waits in real time
  ASSERT_TRUE(RunUntil([&] { return ui->PlayerPanel->activeSelf(); }, 2.0));
  // The panel's return marks the end of the wash, within two frames, or about 0.033 s, of one
  // second.
  EXPECT_NEAR(realNow() - pressed, 1.0, 2 * kFrame);
  EXPECT_FALSE(hands->activeSelf());
  EXPECT_FALSE(running->activeSelf());
  EXPECT_FALSE(basin->activeSelf());
  EXPECT_EQ(ui->MissionObjective->text, "Now use towel Behind you");
  EXPECT_FALSE(Won());
  // Set back so that the towel step runs at normal speed.
  engine::Time::setTimeScale(1.0f);

  StandAt(kTowel);
  ASSERT_TRUE(Shown(towelButton));
  const double dried = realNow();
  Click(*towelButton);
  EXPECT_FALSE(Shown(towelButton));
  EXPECT_TRUE(soaking->activeSelf());
  EXPECT_TRUE(towel->anim->enabled());
  EXPECT_TRUE(towel->anim->GetTrigger("UseTowel"));
  EXPECT_FALSE(hanging->activeSelf());
  EXPECT_TRUE(handTowel->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return Won(); }, 3.0));
  EXPECT_NEAR(realNow() - dried, 1.5, 2 * kFrame);
}

TEST_F(WashTest, AnyOtherColliderLeavingTheTowelHidesItsButton) {
  StandAt(kSink);
  Click(*washButton);
  // Just past the one-second wash, so the panel is back before the player walks on.
  RunRealSeconds(1.1);
  StandAt(kTowel);
  ASSERT_TRUE(Shown(towelButton));
  engine::GameObject& crate = Thing("Crate", "Untagged", kTowel);
  // The crate has to be noticed inside the zone first, or its departure would cause no exit.
  RunRealSeconds(3 * kFrame);
  // Only the crate goes, 30 units down. The plate differs here: its button stays until the player
  // leaves.
  MoveTo(crate, {0, -30, 0});
  EXPECT_FALSE(Shown(towelButton)) << "the crate left although the player stays";
}

TEST_F(WashTest, TheTowelOffersItselfAgainAndWinsAgain) {
  StandAt(kSink);
  Click(*washButton);
  RunRealSeconds(1.1);
  StandAt(kTowel);
  Click(*towelButton);
  ASSERT_TRUE(RunUntil([&] { return Won(); }, 3.0));
  // The win leaves the towel's box on, so a new entry offers the button again.
  StandAway();
  StandAt(kTowel);
  EXPECT_TRUE(Shown(towelButton));
}

class MilkTest : public ChoreScene {
 protected:
  game::MilkingCowScript* milking = nullptr;
  engine::Button* milkButton = nullptr;
  engine::GameObject* filled = nullptr;
  engine::Animator* cow = nullptr;

  void SetUp() override {
    ChoreScene::SetUp();
    BuildPlayer(AtLevel(7).Items(1));
    engine::GameObject& zone = Zone("CowSide", kCowSide, glm::vec3(1.5f));
    milking = &zone.AddComponent<game::MilkingCowScript>();
    milkButton = &HiddenButton("MilkCowBtn", [this] { milking->OnMilkingBtn(); });
    milking->MilkCowBtn = milkButton;
    filled = &Hidden(rt.activeScene(), "FilledMilkBucket");
    milking->FilledMilkBucket = filled;
    cow = &rt.activeScene().Create("Cow").AddComponent<engine::Animator>();
    milking->SetCowAnimator(cow);
    Start();
  }
};

TEST_F(MilkTest, NoBucketNoButtonAndTheBucketAloneDoesNotShowItUntilThePlayerStepsInAgain) {
  StandAt(kCowSide);
  EXPECT_FALSE(Shown(milkButton));
  // Set directly, without the grab, so that only the flag changes while the player stands still.
  pm->BucketPicked = true;
  // Half a second inside changes nothing, because the bucket is looked at on entry and not while
  // the player stays.
  RunRealSeconds(0.5);
  EXPECT_FALSE(Shown(milkButton));
  StandAway();
  StandAt(kCowSide);
  EXPECT_TRUE(Shown(milkButton));
}

TEST_F(MilkTest, MilkingFillsTheBucketTheCowLowsAndTheLevelIsWonTwoSecondsLater) {
  // Here the bucket is really picked up, which is why Grab comes before CowMuh in the tool sounds.
  StandAtItem(0);
  Click(*grabButton);
  ASSERT_TRUE(pm->BucketPicked);
  StandAt(kCowSide);
  ASSERT_TRUE(Shown(milkButton));
  const double pressed = realNow();
  Click(*milkButton);
  EXPECT_FALSE(Shown(milkButton));
  EXPECT_TRUE(filled->activeSelf());
  EXPECT_TRUE(cow->GetTrigger("MuhCow"));
  EXPECT_EQ(ToolSounds(), (Clips{"Grab", "CowMuh"}));
  // The two seconds before the win are real seconds, so they pass even at the paused time scale.
  engine::Time::setTimeScale(game::levels::kPausedTimeScale);
  ASSERT_TRUE(RunUntil([&] { return Won(); }, 3.0));
  EXPECT_NEAR(realNow() - pressed, 2.0, 2 * kFrame);
}

// Three zones in a chain, basket, pan and plate, where only the basket's box is on at the start.
class BreakfastTest : public ChoreScene {
 protected:
  game::PickEggFromBucket* basket = nullptr;
  game::PlaceEggonFryPan* pan = nullptr;
  game::PlaceEggOnPlate* plate = nullptr;
  engine::Button *takeButton = nullptr, *fryButton = nullptr, *serveButton = nullptr;

  void SetUp() override {
    ChoreScene::SetUp();
    BuildPlayer(AtLevel(9).Items(0));
    // Built from the end of the chain backwards, since each step needs a pointer to the zone after
    // it.
    engine::GameObject& plateZone = Zone("Plate", kPlate, glm::vec3(1.5f), false);
    engine::GameObject::Create("ServedEgg", &plateZone).SetActive(false);
    plate = &plateZone.AddComponent<game::PlaceEggOnPlate>();
    engine::GameObject& panZone = Zone("Pan", kPan, glm::vec3(1.5f), false);
    engine::GameObject::Create("FryingEgg", &panZone).SetActive(false);
    pan = &panZone.AddComponent<game::PlaceEggonFryPan>();
    engine::GameObject& basketZone = Zone("EggBasket", kBasket, glm::vec3(1.5f));
    basket = &basketZone.AddComponent<game::PickEggFromBucket>();
    takeButton =
        &HiddenButton("PickEggFromBucketBtn", [this] { basket->onEggPickFromBucketBtn(); });
    fryButton = &HiddenButton("PaceFryPanEggBtn", [this] { pan->OnFryEggBtn(); });
    serveButton = &HiddenButton("PlaceEggOnPlateBtn", [this] { plate->OnPlateEggBtn(); });
    basket->PickEggFromBucketBtn = takeButton;
    basket->Pan = &panZone;
    pan->PaceFryPanEggBtn = fryButton;
    pan->plate = &plateZone;
    plate->PlaceEggOnPlateBtn = serveButton;
    // The plate also points back to the pan, because serving has to hide the egg there.
    plate->pan = &panZone;
    Start();
  }
};

TEST_F(BreakfastTest, EachStepWakesTheNextAndServingTheEggWinsOneAndAHalfSecondsLater) {
  StandAt(kPan);
  EXPECT_FALSE(Shown(fryButton)) << "no egg taken yet";
  StandAt(kPlate);
  EXPECT_FALSE(Shown(serveButton)) << "no egg fried yet";

  StandAt(kBasket);
  ASSERT_TRUE(Shown(takeButton));
  Click(*takeButton);
  EXPECT_FALSE(Shown(takeButton));
  // Each step that hands on switches its own box off and the next one on, so it cannot be
  // repeated.
  EXPECT_FALSE(BoxOn(basket->gameObject()));
  EXPECT_TRUE(BoxOn(pan->gameObject()));

  StandAt(kPan);
  ASSERT_TRUE(Shown(fryButton));
  Click(*fryButton);
  EXPECT_FALSE(Shown(fryButton));
  EXPECT_TRUE(pan->gameObject().child(0)->activeSelf());
  EXPECT_FALSE(BoxOn(pan->gameObject()));
  EXPECT_TRUE(BoxOn(plate->gameObject()));

  StandAt(kPlate);
  ASSERT_TRUE(Shown(serveButton));
  const double served = realNow();
  Click(*serveButton);
  EXPECT_FALSE(Shown(serveButton));
  // The egg moves by hiding child 0 of the pan and showing child 0 of the plate, so both must keep
  // that index.
  EXPECT_FALSE(pan->gameObject().child(0)->activeSelf());
  EXPECT_TRUE(plate->gameObject().child(0)->activeSelf());
  // Three presses leave two sounds: serving the egg adds none.
  EXPECT_EQ(ToolSounds(), (Clips{"Grab", "EggFring"}));
  engine::Time::setTimeScale(game::levels::kPausedTimeScale);
  ASSERT_TRUE(RunUntil([&] { return Won(); }, 3.0));
  EXPECT_NEAR(realNow() - served, 1.5, 2 * kFrame);
}

TEST_F(BreakfastTest, OnlyThePlayerLeavingThePlateHidesItsButton) {
  StandAt(kBasket);
  Click(*takeButton);
  StandAt(kPan);
  Click(*fryButton);
  StandAt(kPlate);
  ASSERT_TRUE(Shown(serveButton));
  engine::GameObject& crate = Thing("Crate", "Untagged", kPlate);
  RunRealSeconds(3 * kFrame);
  // The same move that hides the towel's button must not hide this one, since the plate looks at
  // who is leaving.
  MoveTo(crate, {0, -30, 0});
  EXPECT_TRUE(Shown(serveButton));
  StandAway();
  EXPECT_FALSE(Shown(serveButton));
}

class DoorTest : public ChoreScene {};

TEST_F(DoorTest, TheButtonSwingsBothLeavesOpenOverOneAndAHalfSecondsAndWinsNothing) {
  BuildPlayer(AtLevel(7).Items(0));
  engine::GameObject& zone = Zone("BarnDoors", kDoor, glm::vec3(2.0f));
  auto& door = zone.AddComponent<game::OpenDoor>();
  engine::GameObject& left = rt.activeScene().Create("LeftLeaf");
  engine::GameObject& right = rt.activeScene().Create("RightLeaf");
  door.door1 = &left;
  door.door2 = &right;
  // Target angles in degrees: the leaves turn by the same amount in opposite directions about the
  // vertical axis.
  door.doorPstion1 = {0.0f, -100.0f, 0.0f};
  door.doorPstion2 = {0.0f, 100.0f, 0.0f};
  // Holds door by reference, so the button must not be pressed once the zone is gone.
  engine::Button& open = HiddenButton("OPenDoorButton", [&door] { door.OPenDoorButtonClick(); });
  door.OPenDoorButton = &open.gameObject();
  Start();
  StandAt(kDoor);
  ASSERT_TRUE(Shown(&open));
  // Limits the log search below to messages written after this point.
  const size_t since = LogNow();
  // Game time is measured here, where the other chores use real time, because the swing is timed
  // in game seconds.
  const double pressed = gameNow();
  Click(open);
  EXPECT_FALSE(Shown(&open));
  EXPECT_FALSE(BoxOn(zone));
  EXPECT_TRUE(LogHas("Door is Opening", since));
  EXPECT_EQ(ToolSounds(), Clips{"DoorOpen"});
  // Half of the swing. An even turn would stand at -50, and the wide range from -20 to -95 only
  // asks that the leaf is moving and has not arrived.
  RunRealSeconds(0.75);
  EXPECT_LT(Yaw(left), -20.0f);
  EXPECT_GT(Yaw(left), -95.0f);
  ASSERT_TRUE(RunUntil([&] { return std::abs(Yaw(right) - 100.0f) < 0.1f; }, 2.0));
  EXPECT_NEAR(gameNow() - pressed, 1.5, 3 * kFrame);
  // Checked as soon as the right leaf arrives, so both have to finish together.
  EXPECT_NEAR(Yaw(left), -100.0f, 0.1f);
  StandAway();
  StandAt(kDoor);
  EXPECT_FALSE(Shown(&open)) << "the zone acts once";
  // Together with the swing this goes well past the 1.5 and 2 second delays after which other
  // chores win, so a late win would show.
  RunRealSeconds(2.0);
  EXPECT_FALSE(Won());
}

}  // namespace
