/*
 * Checks the ways a button can be clicked: through pointer input over one or two frames, through
 * UiSystem::Click, which reports why it refuses, and through a direct call to Press. Click
 * counters tell whether the listeners really ran, apart from what the calls return. Listeners
 * added or removed at run time are covered as well.
 */
#include <functional>
#include <vector>

#include "UiFixture.h"

using namespace engine;

TEST_F(UiFixture, PressAndReleaseOverTheButtonClicksOnRelease) {
  int clicks = 0;
  auto& button = MakeButton("Ok", nullptr, {100, 100}, {100, 100}, &clicks);
  rt.RunFrame();
  PressAt({150, 150});
  EXPECT_TRUE(button.pressed());
  EXPECT_TRUE(ui().pointerCaptured());
  EXPECT_EQ(clicks, 0);
  // The release is at a different point from the press but still on the same button, which is
  // enough for a click.
  ReleaseAt({160, 160});
  EXPECT_FALSE(button.pressed());
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, ReleaseElsewhereOrPressElsewhereDoesNotClick) {
  int a = 0, b = 0;
  MakeButton("A", nullptr, {0, 0}, {100, 100}, &a);
  MakeButton("B", nullptr, {200, 0}, {100, 100}, &b);
  rt.RunFrame();
  PressAt({50, 50});
  ReleaseAt({250, 50});  // dragged off A onto B
  PressAt({150, 50});    // on nothing
  EXPECT_FALSE(ui().pointerCaptured());
  // Released over A, but the press began on nothing, so A must not count it.
  ReleaseAt({50, 50});
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
}

TEST_F(UiFixture, TapWithinOneFrameClicks) {
  int clicks = 0;
  MakeButton("Ok", nullptr, {0, 0}, {100, 100}, &clicks);
  rt.RunFrame();
  auto& in = rt.input();
  in.pointerPosition = {50, 50};
  // Both flags are set for the same frame and pointerDown is left false, so the click has to come
  // from the flags, not from a change in the held state.
  in.pointerPressedThisFrame = true;
  in.pointerReleasedThisFrame = true;
  rt.RunFrame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, NonInteractableButtonSwallowsThePointerAndRefusesClicks) {
  int below = 0, clicks = 0;
  MakeButton("Below", nullptr, {0, 0}, {100, 100}, &below);
  // Same place as Below but created later, so it lies on top and takes the press.
  auto& button = MakeButton("Locked", nullptr, {0, 0}, {100, 100}, &clicks);
  button.interactable = false;
  rt.RunFrame();
  TapAt({50, 50});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(below, 0) << "the press must not fall through to what lies beneath";
  EXPECT_FALSE(button.Press());

  const UiResult refused = ui().Click(button);
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.error, "button Locked is not interactable");
  EXPECT_EQ(clicks, 0);

  button.interactable = true;
  EXPECT_TRUE(ui().Click(button));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, ListenerAddedAtRunTimeFires) {
  std::vector<std::string> heard;
  auto& button = MakeButton("Ok", nullptr, {0, 0}, {100, 100}, nullptr);
  rt.RunFrame();
  TapAt({50, 50});
  EXPECT_TRUE(heard.empty());

  button.onClick.AddListener([&] {
    heard.push_back("first");
    // Added while the click runs: heard from the next click on.
    button.onClick.AddListener([&] { heard.push_back("second"); });
  });
  TapAt({50, 50});
  EXPECT_EQ(heard, std::vector<std::string>{"first"});
  // The second click hears first and the second added by the tap. It also adds another second,
  // which is not heard yet, so the total is three entries.
  ASSERT_TRUE(ui().Click(button));
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "second"}));

  button.onClick.RemoveAllListeners();
  ASSERT_TRUE(ui().Click(button));
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(UiFixture, DriverClickSaysWhyItIsRefused) {
  int clicks = 0;
  auto& panel = Widget("Panel", nullptr, {0, 0}, {400, 400});
  auto& button = MakeButton("Ok", &panel, {0, 0}, {100, 100}, &clicks);
  auto& cover = Widget("Cover", nullptr, {0, 0}, {400, 400});
  cover.AddComponent<Image>();
  rt.RunFrame();

  // One reason for refusal: a change to the scene and the message it must lead to.
  struct Case {
    std::function<void()> arrange;
    std::string error;
  };
  // The cases build on each other and must run in this order. Each step undoes the obstacle before
  // it and adds the next; the cover, once hidden in the second case, stays hidden to the end.
  const std::vector<Case> cases{
      {[&] {}, "button Ok is covered by Cover"},
      {[&] {
         cover.SetActive(false);
         panel.SetActive(false);
       },
       "object Ok is inactive"},
      {[&] {
         panel.SetActive(true);
         panel.transform().localScale = glm::vec3(0.0f);
       },
       "button Ok has no size on screen"},
      {[&] {
         panel.transform().localScale = glm::vec3(1.0f);
         button.setEnabled(false);
       },
       "the button on Ok is disabled"},
      {[&] {
         button.setEnabled(true);
         canvas->GetComponent<Canvas>()->setEnabled(false);
       },
       "the canvas Canvas of Ok is hidden"},
  };
  for (const Case& c : cases) {
    c.arrange();
    const UiResult result = ui().Click(button);
    EXPECT_FALSE(result) << c.error;
    EXPECT_EQ(result.error, c.error);
  }
  EXPECT_EQ(clicks, 0);

  // Undoes the last obstacle, so the same button can now be clicked.
  canvas->GetComponent<Canvas>()->setEnabled(true);
  EXPECT_TRUE(ui().Click(button));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, DriverClickTapsAnUncoveredPartOfAButton) {
  int clicks = 0;
  auto& button = MakeButton("Wide", nullptr, {0, 0}, {300, 100}, &clicks);
  // The badge spans x 100 to 200 and hides the button's centre at (150, 50), so the driver has to
  // find a point to the left or right of it.
  Widget("Badge", nullptr, {100, 0}, {100, 100}).AddComponent<Image>();  // over the middle
  rt.RunFrame();
  EXPECT_TRUE(ui().Click(button));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, PressRunsOnlyOnAnActiveButton) {
  int clicks = 0;
  auto& button = MakeButton("Ok", nullptr, {0, 0}, {100, 100}, &clicks);
  rt.RunFrame();
  button.gameObject().SetActive(false);
  // Press skips the pointer and hit testing altogether, yet still refuses while the object is
  // inactive.
  EXPECT_FALSE(button.Press());
  button.gameObject().SetActive(true);
  EXPECT_TRUE(button.Press());
  EXPECT_EQ(clicks, 1);
}
