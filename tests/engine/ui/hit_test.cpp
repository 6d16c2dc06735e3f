/*
 * Checks which widget a screen point belongs to and in which order the graphics are drawn. Raycast
 * returns the graphic that was hit, while SelectableAt goes on to the control that handles it,
 * which may sit on a parent. The tests vary sibling order, canvas sort order, raycast flags and
 * visibility, and mostly confirm the outcome with a real tap.
 */
#include "UiFixture.h"
#include "engine/ui/Text.h"

using namespace engine;

TEST_F(UiFixture, TopMostWidgetWins) {
  int below = 0, above = 0;
  MakeButton("Below", nullptr, {100, 100}, {200, 100}, &below);
  auto& top = MakeButton("Above", nullptr, {150, 120}, {200, 100}, &above);  // later sibling
  rt.RunFrame();

  // The point lies in both buttons: Below covers (100, 100) to (300, 200) and Above covers (150,
  // 120) to (350, 220).
  EXPECT_EQ(ui().SelectableAt({200, 150}), &top);
  TapAt({200, 150});
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  TapAt({110, 110});  // only the lower one is there
  EXPECT_EQ(below, 1);
}

TEST_F(UiFixture, HigherSortOrderCanvasIsOnTopWhateverTheHierarchy) {
  int low = 0, high = 0;
  auto& overlay = scene->Create("Overlay");  // after the fixture's canvas, but sorted below it
  overlay.AddComponent<Canvas>().sortOrder = -1;
  MakeButton("OnCanvas", nullptr, {0, 0}, {100, 100}, &high);
  MakeButton("OnOverlay", &overlay, {0, 0}, {100, 100}, &low);
  rt.RunFrame();
  TapAt({50, 50});
  EXPECT_EQ(high, 1);
  EXPECT_EQ(low, 0);

  // The order is changed after a frame has run, so it must be picked up at run time and not fixed
  // when the canvas is created.
  overlay.GetComponent<Canvas>()->sortOrder = 5;
  TapAt({50, 50});
  EXPECT_EQ(low, 1);
}

TEST_F(UiFixture, OnlyRaycastTargetsCatchThePointer) {
  int clicks = 0;
  MakeButton("Button", nullptr, {0, 0}, {100, 100}, &clicks);
  auto& label = Widget("Decoration", nullptr, {0, 0}, {100, 100});  // drawn over the button
  auto& image = label.AddComponent<Image>();
  image.raycastTarget = false;
  rt.RunFrame();
  TapAt({50, 50});
  EXPECT_EQ(clicks, 1);

  image.raycastTarget = true;  // now it blocks
  TapAt({50, 50});
  EXPECT_EQ(clicks, 1);
  // The image has no button on it or above it, yet it is still the hit and keeps the tap from the
  // button beneath.
  EXPECT_EQ(ui().Raycast({50, 50}), &image);
}

TEST_F(UiFixture, HitOnAChildGraphicGoesToTheButtonAbove) {
  int clicks = 0;
  auto& button = MakeButton("Play", nullptr, {0, 0}, {200, 80}, &clicks);
  auto& label = Widget("Label", &button.gameObject(), {10, 10}, {180, 60});
  label.AddComponent<Text>().text = "Play";
  rt.RunFrame();
  // The text covers this point and is hit first; the search then climbs from the label to its
  // parent button.
  EXPECT_EQ(ui().SelectableAt({100, 40}), &button);
  TapAt({100, 40});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, InactiveParentHidesItsChildrenFromHits) {
  int clicks = 0;
  auto& panel = Widget("Panel", nullptr, {0, 0}, {300, 300});
  auto& button = MakeButton("Ok", &panel, {0, 0}, {100, 100}, &clicks);
  rt.RunFrame();
  // No frame runs before the raycast, so hiding the panel has to take effect at once.
  panel.SetActive(false);
  EXPECT_EQ(ui().Raycast({50, 50}), nullptr);
  TapAt({50, 50});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(UiSystem::IsShown(button.gameObject()));

  panel.SetActive(true);
  TapAt({50, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, DisabledCanvasOrGraphicIsNotHit) {
  int clicks = 0;
  auto& button = MakeButton("Ok", nullptr, {0, 0}, {100, 100}, &clicks);
  rt.RunFrame();
  canvas->GetComponent<Canvas>()->setEnabled(false);
  EXPECT_EQ(ui().Raycast({50, 50}), nullptr);
  EXPECT_TRUE(ui().DrawList().empty());
  canvas->GetComponent<Canvas>()->setEnabled(true);
  // The button component itself stays enabled, but without an enabled graphic there is nothing for
  // the pointer to hit.
  button.GetComponent<Image>()->setEnabled(false);
  EXPECT_EQ(ui().Raycast({50, 50}), nullptr);
  TapAt({50, 50});
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiFixture, DrawListRunsBottomToTopWithTheStateTint) {
  auto& back = Widget("Back", nullptr, {0, 0}, {1280, 720}).AddComponent<Image>();
  auto& button = MakeButton("Ok", nullptr, {10, 10}, {100, 50}, nullptr);
  auto& label = Widget("Label", &button.gameObject(), {0, 0}, {100, 50}).AddComponent<Text>();
  button.interactable = false;
  rt.RunFrame();
  const auto drawn = ui().DrawList();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].graphic, &back);
  // Parents come before their children, so the label is drawn over the button's image.
  EXPECT_EQ(drawn[1].graphic, button.targetGraphic.get());
  EXPECT_EQ(drawn[1].rect, (WidgetRect{{10, 10}, {100, 50}}));
  EXPECT_EQ(drawn[1].colour, button.colors.disabled);
  EXPECT_EQ(drawn[2].graphic, &label);
  // The disabled tint applies to the button's target graphic only; the label keeps its own colour.
  EXPECT_EQ(drawn[2].colour, label.color);
}
