/*
 * Checks a singleton that is found or created on request, kept across scenes when it was created,
 * and refused once its instance has been destroyed. The tests load a scene with zero, one or two
 * Jukebox objects, call Jukebox::Instance(), and compare both the returned object and the exact
 * log output. The outcome depends on a mark kept per type, which a new Runtime starts without.
 * That is why the tests can share one type.
 */
#include "game/core/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "tests/game/core/LogCapture.h"

namespace {

using engine::Runtime;
using engine::Scene;

// Each test that ends a type's instance uses its own type, as the "destroyed" mark is per type.
class Jukebox : public game::Singleton<Jukebox> {
  ENGINE_COMPONENT(Jukebox)
 public:
  // Counts Awake calls, so a test can tell that the instance was set up exactly once.
  int awakes = 0;

 protected:
  void Awake() override { ++awakes; }
};

// Compared as a whole with the logged text, so spacing and punctuation must match exactly,
// including the two spaces before the dash.
constexpr const char* kTooMany =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
    "Reopening the scene might fix it.";
constexpr const char* kQuitWarning =
    "[Singleton] Instance 'Jukebox' already destroyed on application quit. Won't create again - "
    "returning null.";

class SingletonTest : public testing::Test {
 protected:
  SingletonTest() {
    rt.scenes().Register("Empty", [](Scene& scene) { scene.Create("Ground"); });
    rt.scenes().Register("WithJukebox",
                         [](Scene& scene) { scene.Create("Speaker").AddComponent<Jukebox>(); });
    // Left is created before Right, which makes Left the one expected back when both are found.
    rt.scenes().Register("TwoJukeboxes", [](Scene& scene) {
      scene.Create("Left").AddComponent<Jukebox>();
      scene.Create("Right").AddComponent<Jukebox>();
    });
  }
  Runtime rt;
  // Declared after rt, so it starts capturing once the Runtime exists and is destroyed before it.
  // Lines written while rt is being built are not counted.
  LogCapture log;
};

TEST_F(SingletonTest, CreatesOneNamedInstanceThatSurvivesSceneChanges) {
  rt.LoadSceneNow("Empty");
  Jukebox* made = Jukebox::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name, "(singleton) Jukebox");
  EXPECT_EQ(made->awakes, 1);  // created inside the request
  EXPECT_EQ(&made->gameObject().scene(), &rt.persistentScene());
  EXPECT_TRUE(log.lines().empty());

  // A repeated request returns the same pointer and, as the last log check shows, stays silent.
  EXPECT_EQ(Jukebox::Instance(), made);
  rt.LoadSceneNow("Empty");
  EXPECT_EQ(Jukebox::Instance(), made);
  EXPECT_EQ(rt.FindObjectsOfType<Jukebox>().size(), 1u);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SingletonTest, UsesOneFoundInTheSceneAndSaysSoOnce) {
  rt.LoadSceneNow("WithJukebox");
  Jukebox* found = Jukebox::Instance();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->gameObject().name, "Speaker");
  EXPECT_EQ(&found->gameObject().scene(), &rt.activeScene());  // not moved by the getter
  // The second request must come from the stored instance: a new search would log the line again
  // and break the single-entry check below.
  EXPECT_EQ(Jukebox::Instance(), found);
  EXPECT_EQ(log.lines(),
            std::vector<std::string>{"[Singleton] Using instance already created: Speaker"});
}

TEST_F(SingletonTest, TwoInTheScenesIsAnErrorAndTheFirstIsReturned) {
  rt.LoadSceneNow("TwoJukeboxes");
  Jukebox* got = Jukebox::Instance();
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->gameObject().name, "Left");
  EXPECT_EQ(rt.FindObjectsOfType<Jukebox>().size(), 2u);  // nothing created
  auto entries = log.entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].level, engine::LogLevel::Error);
  EXPECT_EQ(entries[0].text, kTooMany);
}

TEST_F(SingletonTest, AfterTheInstanceIsDestroyedTheTypeRefusesToMakeAnother) {
  rt.LoadSceneNow("WithJukebox");
  // The instance has to be requested once, so that the type knows it; its destruction then sets
  // the mark.
  ASSERT_NE(Jukebox::Instance(), nullptr);
  rt.LoadSceneNow("Empty");  // the found instance was left in its scene, so this ends it
  EXPECT_TRUE(Jukebox::applicationIsQuitting());

  // Finding Speaker has already logged a line, so the refusal is measured as one entry more than
  // this count.
  const size_t before = log.lines().size();
  EXPECT_EQ(Jukebox::Instance(), nullptr);
  EXPECT_TRUE(rt.FindObjectsOfType<Jukebox>().empty());
  auto entries = log.entries();
  ASSERT_EQ(entries.size(), before + 1);
  EXPECT_EQ(entries.back().level, engine::LogLevel::Warning);
  EXPECT_EQ(entries.back().text, kQuitWarning);
}

TEST_F(SingletonTest, DestroyingAStrayDuplicateDoesNotEndTheType) {
  rt.LoadSceneNow("Empty");
  Jukebox* made = Jukebox::Instance();
  // The stray is added beside an instance that is already known. Its destruction must not set the
  // mark, because it is not the one the type returns.
  engine::GameObject& stray = rt.activeScene().Create("Stray");
  stray.AddComponent<Jukebox>();
  engine::Destroy(stray);
  rt.RunFrame();
  EXPECT_FALSE(Jukebox::applicationIsQuitting());
  EXPECT_EQ(Jukebox::Instance(), made);
}

// The mark lasts for one run: the next launch makes the instance as usual.
TEST(SingletonRuns, ANewRunMakesTheInstanceAgain) {
  // Made before either run, so it also covers the first one's shutdown and shows that neither
  // quitting nor starting again logs anything.
  LogCapture log;
  {
    Runtime first;
    // No scene has been loaded; the instance can still be created because it goes to the
    // persistent scene.
    ASSERT_NE(Jukebox::Instance(), nullptr);
  }  // quitting destroys the instance
  Runtime second;
  Jukebox* again = Jukebox::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(&again->gameObject().scene(), &second.persistentScene());
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
