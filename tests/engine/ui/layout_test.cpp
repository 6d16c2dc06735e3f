/*
 * Checks how a RectTransform becomes a rectangle on screen, from anchors, pivot, offset and size
 * through parents, scale and a window wider than the reference screen. Most tests read screenRect
 * straight after setting the fields, without running a frame, so the layout must be worked out on
 * request. The last test also checks that drawing and tapping use the same rectangles.
 */
#include "UiFixture.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

// The size is the parent's span between the anchors plus sizeDelta. The pivot sits at the same
// fraction of the anchored span, moved by anchoredPosition, and the top left corner follows by
// subtracting pivot × size.
struct LayoutCase {
  const char* what;
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  WidgetRect expected;  // on the 1280×720 screen, y down
};

// In the last case the anchors span x 640 to 1280 and the pivot is at the right, so the right edge
// is 1280 - 8 = 1272 and the left edge 1272 - 640 = 632. Stretched with margins, a sizeDelta of
// -40 leaves 1280 - 40 = 1240, centred from 20.
const LayoutCase kCases[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {10, 20},
     {200, 100},
     {{550, 330}, {200, 100}}},
    {"top left corner", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}, {{20, 30}, {100, 50}}},
    {"bottom right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {{1220, 660}, {50, 50}}},
    {"stretched with margins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-40, -20},
     {{20, 10}, {1240, 700}}},
    {"bar along the top", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 80}, {{0, 5}, {1280, 80}}},
    {"right half, pivot moved", {0.5f, 0}, {1, 1}, {1, 1}, {-8, 0}, {0, 0}, {{632, 0}, {640, 720}}},
};

// Takes the parameter interface alone, because TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class Layout : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

}  // namespace

TEST_P(Layout, PlacesTheWidgetByAnchorsPivotAndSize) {
  const LayoutCase& c = GetParam();
  auto& o = GameObject::Create("W", canvas);
  auto& rect = o.AddComponent<RectTransform>();
  rect.anchorMin = c.anchorMin;
  rect.anchorMax = c.anchorMax;
  rect.pivot = c.pivot;
  rect.anchoredPosition = c.anchoredPosition;
  rect.sizeDelta = c.sizeDelta;
  EXPECT_EQ(rect.screenRect(), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Anchors, Layout, ::testing::ValuesIn(kCases));

TEST_F(UiFixture, ChildIsLaidOutInsideItsParent) {
  auto& panel = Widget("Panel", nullptr, {100, 100}, {400, 200});
  auto& child = GameObject::Create("Child", &panel);
  auto& rect = child.AddComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = {1, 0};  // the panel's top right corner
  rect.pivot = {1, 0};
  rect.sizeDelta = {50, 40};
  // The pivot is the child's own top right corner, so it extends left from x 500 to 450.
  EXPECT_EQ(rect.screenRect(), (WidgetRect{{450, 100}, {50, 40}}));

  auto& bare = GameObject::Create("NoRect", &panel);  // no rect transform: fills the parent
  auto& inner = Widget("Inner", &bare, {10, 10}, {20, 20});
  // The offset of (10, 10) counts from the panel's corner at (100, 100), through the object in
  // between.
  EXPECT_EQ(inner.GetComponent<RectTransform>()->screenRect(), (WidgetRect{{110, 110}, {20, 20}}));
}

TEST_F(UiFixture, ScaleShrinksTheWidgetAndItsChildrenAroundThePivot) {
  auto& panel = GameObject::Create("Panel", canvas);
  auto& rect = panel.AddComponent<RectTransform>();
  rect.sizeDelta = {400, 200};  // centred: (440, 260) to (840, 460)
  auto& corner = Widget("Corner", &panel, {0, 0}, {40, 20});

  panel.transform().localScale = glm::vec3(0.5f);
  // Halving about the pivot at (640, 360) moves the left edge from 440 to 540 and the top from 260
  // to 310; the child's position and size shrink with it.
  EXPECT_EQ(rect.screenRect(), (WidgetRect{{540, 310}, {200, 100}}));
  EXPECT_EQ(corner.GetComponent<RectTransform>()->screenRect(), (WidgetRect{{540, 310}, {20, 10}}));

  panel.transform().localScale = glm::vec3(0.0f);
  EXPECT_TRUE(rect.screenRect().empty());
  // An empty rectangle still has a centre, which stays at the pivot.
  EXPECT_EQ(rect.screenRect().center(), glm::vec2(640, 360));
}

TEST_F(UiFixture, ScalesOfNestedWidgetsCompound) {
  auto& outer = Widget("Outer", nullptr, {0, 0}, {200, 200});
  outer.GetComponent<RectTransform>()->pivot = {0, 0};
  outer.transform().localScale = glm::vec3(2.0f);
  auto& inner = Widget("Inner", &outer, {50, 50}, {100, 100});
  inner.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};  // centre at (100, 100)
  inner.GetComponent<RectTransform>()->anchoredPosition = {100, 100};
  inner.transform().localScale = glm::vec3(0.5f);
  // Inner: 50 wide about (100, 100) in outer's space, doubled about outer's origin.
  EXPECT_EQ(inner.GetComponent<RectTransform>()->screenRect(),
            (WidgetRect{{150, 150}, {100, 100}}));
}

TEST_F(UiFixture, ScaleTweenOnAPanelShowsWhileItRuns) {
  auto& panel = GameObject::Create("Panel", canvas);
  auto& rect = panel.AddComponent<RectTransform>();
  rect.sizeDelta = {400, 200};
  panel.transform().localScale = glm::vec3(0.0f);
  Tween::ScaleTo(panel, 1.0f, 1.0f).SetEase(Ease::Linear);
  rt.RunFrame(0.25);
  // At a quarter of the linear tween the panel is 100 by 50, still centred on (640, 360).
  EXPECT_EQ(rect.screenRect(), (WidgetRect{{590, 335}, {100, 50}}));
  rt.RunFrame(0.75);
  EXPECT_EQ(rect.screenRect(), (WidgetRect{{440, 260}, {400, 200}}));
}

// A window wider than the reference screen (a tall phone held sideways): the canvas spans it, so
// a corner widget goes to the window's corner, a centred one stays put, and taps and draws agree.
TEST_F(UiFixture, ACanvasSpansAWiderWindowSoCornersFollowItsEdges) {
  auto& corner = GameObject::Create("Corner", canvas);
  auto& rect = corner.AddComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = rect.pivot = {1, 0};
  rect.anchoredPosition = {-10, 10};
  rect.sizeDelta = {80, 80};
  auto& image = corner.AddComponent<Image>();
  int clicks = 0;
  auto& button = corner.AddComponent<Button>();
  button.targetGraphic = &image;
  button.onClick.AddListener([&] { ++clicks; });
  auto& middle = Widget("Middle", nullptr, {600, 320}, {80, 80});
  // Replaces the corner placement made by Widget: both anchors, the offset and the pivot must all
  // change for the widget to be centred.
  middle.GetComponent<RectTransform>()->anchorMin = {0.5f, 0.5f};
  middle.GetComponent<RectTransform>()->anchorMax = {0.5f, 0.5f};
  middle.GetComponent<RectTransform>()->anchoredPosition = {0, 0};
  middle.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};

  // The window runs from x -160 to 1440. The corner widget's left edge is 1440 - 10 - 80 = 1350,
  // while the centre stays at -160 + 800 = 640.
  ui().SetScreen({{-160, 0}, {1600, 720}});
  EXPECT_EQ(rect.screenRect(), (WidgetRect{{1350, 10}, {80, 80}}));
  EXPECT_EQ(middle.GetComponent<RectTransform>()->screenRect(), (WidgetRect{{600, 320}, {80, 80}}));
  ASSERT_FALSE(ui().DrawList().empty());
  // Middle has no graphic, so the corner image is the first entry.
  EXPECT_EQ(ui().DrawList().front().rect, (WidgetRect{{1350, 10}, {80, 80}}));
  // Lies beyond the reference width of 1280, so it hits only if taps use the wider window too.
  TapAt({1390, 50});
  EXPECT_EQ(clicks, 1);

  // A canvas enabled later gets the same window.
  auto& late = scene->Create("Late");
  EXPECT_EQ(late.AddComponent<Canvas>().screen, (WidgetRect{{-160, 0}, {1600, 720}}));
}
