/*
 * Checks that a slider turns pointer positions and assigned numbers into a value from 0 to 1,
 * sizes its fill rectangle to match, and calls its listeners for a change of value but not for a
 * repeat.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

using namespace engine;

TEST_F(UiFixture, DraggingTheSliderFollowsThePointer) {
  auto& o = Widget("Volume", nullptr, {100, 100}, {200, 20});
  o.AddComponent<Image>();
  auto& fill = Widget("Fill", &o, {0, 0}, {0, 0}).AddComponent<RectTransform>();
  auto& slider = o.AddComponent<Slider>();
  slider.fillRect = o.FindChild("Fill")->GetComponent<RectTransform>();
  (void)fill;
  std::vector<float> heard;
  slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  rt.RunFrame();

  PressAt({150, 110});
  // The pointer is 50 units into a slider 200 wide: (150 - 100) / 200 = 0.25.
  EXPECT_FLOAT_EQ(slider.value(), 0.25f);
  MoveTo({250, 500});  // off the slider, still held: keeps following in x
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);
  MoveTo({900, 110});
  // (900 - 100) / 200 would be 4, so the value stops at 1.
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
  ReleaseAt({900, 110});
  MoveTo({100, 110});
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f}));
  EXPECT_EQ(slider.fillRect->screenRect(), (WidgetRect{{100, 100}, {200, 20}}));
}

TEST_F(UiFixture, SliderValueIsClampedAndMovesTheFill) {
  auto& o = Widget("LoadingBar", nullptr, {0, 0}, {400, 10});
  auto& fillObject = Widget("Fill", &o, {0, 0}, {0, 0});
  auto& slider = o.AddComponent<Slider>();
  slider.fillRect = fillObject.GetComponent<RectTransform>();
  int notified = 0;
  slider.onValueChanged.AddListener([&](float) { ++notified; });

  slider.setValue(0.5f);
  EXPECT_EQ(slider.fillRect->screenRect(), (WidgetRect{{0, 0}, {200, 10}}));
  slider.setValue(7.0f);
  EXPECT_EQ(slider.value(), 1.0f);
  slider.setValue(1.0f);  // no change, no call
  slider.SetValueWithoutNotify(-1.0f);
  EXPECT_EQ(slider.value(), 0.0f);
  // The calls came from 0.5 and from 7.0 held to 1.0.
  EXPECT_EQ(notified, 2);
}
