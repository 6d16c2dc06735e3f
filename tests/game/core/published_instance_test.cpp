/*
 * Checks the two ways a component can publish itself in a static slot from Awake: keep the first
 * live one, or let the newest replace it. Two small controllers, one for each rule, are placed
 * twice in a test scene, and the tests read the slots by object name. The slots are static and
 * outlast each Runtime, so every test loads a scene before it reads them.
 */
#include "game/core/PublishedInstance.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace {

using engine::Runtime;
using engine::Scene;

// Scene controllers of the two kinds, each with its own slot.
class FirstWinsController : public engine::Component {
  ENGINE_COMPONENT(FirstWinsController)
 public:
  // One slot per type, shared by all its objects. It is a Ref rather than a plain pointer, and
  // reads as empty once the component it names is gone.
  static inline engine::Ref<FirstWinsController> instance;

 protected:
  void Awake() override { game::PublishFirstOneWins(instance, *this); }
};

class LastWinsController : public engine::Component {
  ENGINE_COMPONENT(LastWinsController)
 public:
  static inline engine::Ref<LastWinsController> instance;

 protected:
  void Awake() override { game::PublishLastOneWins(instance, *this); }
};

class PublishedInstanceTest : public testing::Test {
 protected:
  PublishedInstanceTest() {
    // Creation order decides the outcome: A comes before B and C before D, so the slots end up
    // with A and D.
    rt.scenes().Register("Level", [](Scene& scene) {
      scene.Create("A").AddComponent<FirstWinsController>();
      scene.Create("B").AddComponent<FirstWinsController>();
      scene.Create("C").AddComponent<LastWinsController>();
      scene.Create("D").AddComponent<LastWinsController>();
    });
    rt.scenes().Register("Empty", [](Scene& scene) { scene.Create("Ground"); });
  }
  Runtime rt;
};

TEST_F(PublishedInstanceTest, FirstOneWinsKeepsTheFirstAndLastOneWinsTheLast) {
  rt.LoadSceneNow("Level");
  EXPECT_EQ(FirstWinsController::instance->name(), "A");
  EXPECT_EQ(LastWinsController::instance->name(), "D");
}

TEST_F(PublishedInstanceTest, SlotOfAnUnloadedSceneReadsEmptyAndTheNextSceneTakesIt) {
  rt.LoadSceneNow("Level");
  rt.LoadSceneNow("Empty");
  // Nothing in these controllers clears the slot, so the empty reading comes from the Ref itself.
  // This is what lets a first-one-wins slot be taken again.
  EXPECT_FALSE(FirstWinsController::instance);
  EXPECT_EQ(FirstWinsController::instance.get(), nullptr);
  EXPECT_FALSE(LastWinsController::instance);

  rt.LoadSceneNow("Level");
  ASSERT_TRUE(FirstWinsController::instance);
  EXPECT_EQ(FirstWinsController::instance->name(), "A");
  // The name A would also fit the unloaded object, so the scene is compared to show that the new
  // one holds the slot.
  EXPECT_EQ(&FirstWinsController::instance->gameObject().scene(), &rt.activeScene());
}

TEST_F(PublishedInstanceTest, AddedLaterFirstOneWinsLeavesALiveSlotAlone) {
  rt.LoadSceneNow("Level");
  // Outside a scene load Awake has run by the time AddComponent returns, so the slots can be read
  // without running a frame.
  rt.activeScene().Create("Late").AddComponent<FirstWinsController>();
  rt.activeScene().Create("LateToo").AddComponent<LastWinsController>();
  EXPECT_EQ(FirstWinsController::instance->name(), "A");
  EXPECT_EQ(LastWinsController::instance->name(), "LateToo");
}

}  // namespace
