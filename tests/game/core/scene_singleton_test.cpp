/*
 * Checks a scene singleton whose components claim their place in Awake and whose duplicates remove
 * their whole object. Hud records whether its claim succeeded, and three scenes cover a nested Hud
 * that is kept across scenes, two competing ones, and none at all. Removal of a duplicate shows
 * after the next frame, so those tests call RunFrame before counting. Asking for the instance in a
 * scene without one creates it.
 */
#include "game/core/SceneSingleton.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace {

using engine::Runtime;
using engine::Scene;

class Hud : public game::singleton<Hud> {
  ENGINE_COMPONENT(Hud)
 public:
  bool claimed = false;

 protected:
  void Awake() override {
    // A failed claim means this object is a duplicate on its way out, so the rest of the setup
    // must be skipped.
    if (!Claim()) return;
    claimed = true;
  }
};

class SceneSingletonTest : public testing::Test {
 protected:
  SceneSingletonTest() {
    rt.scenes().Register("Menu", [](Scene& scene) {
      auto& holder = scene.Create("Canvas");
      // The Hud starts as a child of Canvas, so a null parent later proves that it was moved to
      // the top level.
      auto& hud = scene.Create("Hud", &holder).AddComponent<Hud>();
      // The flag is set after AddComponent returns, so it takes effect just because it is read
      // later than that call.
      hud.DontDestroy = true;
    });
    rt.scenes().Register("Plain", [](Scene& scene) {
      scene.Create("HudA").AddComponent<Hud>();
      scene.Create("Extras").AddComponent<Hud>();
    });
    rt.scenes().Register("Empty", [](Scene& scene) { scene.Create("Ground"); });
  }
  Runtime rt;
};

TEST_F(SceneSingletonTest, ASecondOneDestroysItsOwnWholeObject) {
  rt.LoadSceneNow("Plain");
  ASSERT_NE(Hud::instance(), nullptr);
  EXPECT_EQ(Hud::instance()->name(), "HudA");
  engine::GameObject* duplicate = rt.FindByPath("Extras");
  ASSERT_NE(duplicate, nullptr);
  // The duplicate may still exist until the frame ends, with or without its component, but it must
  // not have claimed anything.
  EXPECT_FALSE(duplicate->GetComponent<Hud>() && duplicate->GetComponent<Hud>()->claimed);

  rt.RunFrame();
  EXPECT_EQ(rt.FindByPath("Extras"), nullptr);  // the object, not only the component
  EXPECT_EQ(rt.FindObjectsOfType<Hud>().size(), 1u);
  EXPECT_NE(rt.FindByPath("HudA"), nullptr);
}

TEST_F(SceneSingletonTest, DontDestroyLiftsItToTheTopAndKeepsItAcrossScenes) {
  rt.LoadSceneNow("Menu");
  Hud* hud = Hud::instance();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->gameObject().parent(), nullptr);
  EXPECT_EQ(&hud->gameObject().scene(), &rt.persistentScene());

  rt.LoadSceneNow("Menu");  // the reload brings a duplicate, which removes itself
  rt.RunFrame();
  EXPECT_EQ(Hud::instance(), hud);
  EXPECT_EQ(rt.FindObjectsOfType<Hud>().size(), 1u);
}

TEST_F(SceneSingletonTest, WithoutDontDestroyItDiesWithItsScene) {
  rt.LoadSceneNow("Plain");
  ASSERT_NE(Hud::instance(), nullptr);
  rt.LoadSceneNow("Empty");
  // The check searches for objects instead of calling Hud::instance(), since asking for the
  // instance would create one and hide the result.
  EXPECT_TRUE(rt.FindObjectsOfType<Hud>().empty());
}

TEST_F(SceneSingletonTest, AskingWhenNoneExistsMakesOneNamedAfterTheType) {
  rt.LoadSceneNow("Empty");
  Hud* made = Hud::instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name, "Hud");
  // The new object went through Awake and won its claim before instance() returned.
  EXPECT_TRUE(made->claimed);
  EXPECT_EQ(&made->gameObject().scene(), &rt.activeScene());  // not kept across scenes here
  EXPECT_EQ(Hud::instance(), made);
  EXPECT_EQ(rt.FindObjectsOfType<Hud>().size(), 1u);
}

}  // namespace
