/*
 * Checks how scenes registered by name get built, go live and give way to one another. The fixture
 * registers A from a single function and B from three separate steps. Each test then drives the
 * runtime frame by frame and reads the outcome from object lookups, the shared journal or the
 * probe's update count.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {
struct Scenes : ::testing::Test {
  std::vector<std::string> journal;  // outlives the runtime, whose teardown still reports
  Runtime rt;
  int builtA = 0;
  void SetUp() override {
    rt.scenes().Register("A", [this](Scene& s) {
      ++builtA;
      s.Create("InA").AddComponent<Probe>(&journal, "a");
    });
    SceneBuilder steps;
    for (int i = 0; i < 3; ++i)
      steps.steps.push_back([i](Scene& s) { s.Create("Part" + std::to_string(i)); });
    rt.scenes().Register("B", steps);
  }
};
}  // namespace

TEST_F(Scenes, LoadSceneReplacesTheSceneAtTheEndOfTheFrame) {
  rt.LoadSceneNow("A");
  // A Ref tests false once its object is destroyed, so it can still be asked after the switch,
  // when a raw pointer would dangle.
  Ref<GameObject> inA(rt.FindByPath("InA"));
  rt.RunFrame();
  SceneManager::LoadScene("B");
  EXPECT_TRUE(inA);
  rt.RunFrame();
  EXPECT_FALSE(inA);
  EXPECT_EQ(SceneManager::activeSceneName(), "B");
  EXPECT_EQ(journal.back(), "a:OnDestroy");
}

TEST_F(Scenes, UnknownSceneNamesAreRefused) {
  EXPECT_THROW(SceneManager::LoadScene("Nowhere"), std::invalid_argument);
  EXPECT_THROW(rt.LoadSceneNow("Nowhere"), std::invalid_argument);
}

TEST_F(Scenes, AsyncLoadReportsProgressThenSwitches) {
  rt.LoadSceneNow("A");
  auto op = SceneManager::LoadSceneAsync("B");
  std::vector<float> progress;
  // The cap of six frames keeps a load that never finishes from hanging the test; the assertion
  // after the loop reports it.
  for (int i = 0; i < 6 && !op->isDone; ++i) {
    rt.RunFrame();
    progress.push_back(op->progress);
  }
  ASSERT_TRUE(op->isDone);
  ASSERT_GE(progress.size(), 3u);
  EXPECT_FLOAT_EQ(progress[0], 0.3f);
  EXPECT_FLOAT_EQ(progress[1], 0.6f);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(SceneManager::activeSceneName(), "B");
  EXPECT_NE(rt.FindByPath("Part2"), nullptr);
}

TEST_F(Scenes, DontDestroyOnLoadObjectsLiveOn) {
  rt.LoadSceneNow("A");
  auto& keeper = GameObject::Create("Keeper");
  auto& child = GameObject::Create("KeeperChild", &keeper);
  // The probe sits on the child while the root alone is passed on, so this covers the whole
  // subtree.
  auto& probe = child.AddComponent<Probe>(&journal, "keep");
  DontDestroyOnLoad(keeper);
  rt.RunFrame();
  SceneManager::LoadScene("A");
  rt.RunFrame();
  rt.RunFrame();
  EXPECT_EQ(builtA, 2);
  EXPECT_EQ(rt.FindByPath("Keeper/KeeperChild"), &child);
  // One frame before the load and two after it: the switch neither skips an update nor adds one.
  EXPECT_EQ(probe.updates, 3);
}

TEST_F(Scenes, ComponentsOfABuiltSceneAwakeOnlyWhenItGoesLive) {
  auto scene = std::make_unique<Scene>("Built");
  auto& o = scene->Create("O");
  o.AddComponent<Probe>(&journal, "o");
  EXPECT_TRUE(journal.empty());
  rt.SetActiveScene(std::move(scene));
  EXPECT_EQ(journal, (std::vector<std::string>{"o:Awake", "o:OnEnable"}));
}
