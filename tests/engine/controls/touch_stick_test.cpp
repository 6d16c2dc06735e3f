#include "ControlsFixture.h"
#include "engine/controls/OnScreenControls.h"
#include "engine/controls/TouchStick.h"

using namespace engine;

namespace {

// The stick's pad is 200 px wide with its lower-left corner 100 px in from the screen's
// lower-left corner: centre at (200, 520), reach 100 px.
class TouchStickTest : public ControlsFixture {
 protected:
  TouchStick* stick = nullptr;
  const glm::vec2 centre{200, 520};

  void SetUp() override {
    Canvas();
    TouchStickLook look;
    look.inset = {100, -100};
    look.padSize = 200;
    stick = &AddTouchStick(*canvas, look);
  }
  glm::vec2 Knob() const { return stick->knob->anchoredPosition; }
};

struct StickCase {
  glm::vec2 offset;  // of the press from the pad's centre, reference pixels
  glm::vec2 stick;   // moveStick it must write
  glm::vec2 knob;    // where the knob must sit
};

class StickPressTest : public TouchStickTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(StickPressTest, WritesTheKnobOffsetOverTheReach) {
  GoLive();
  PressAt(centre + GetParam().offset);
  EXPECT_TRUE(stick->held());
  EXPECT_NEAR(rt.input().moveStick.x, GetParam().stick.x, 1e-4f);
  EXPECT_NEAR(rt.input().moveStick.y, GetParam().stick.y, 1e-4f);
  EXPECT_NEAR(Knob().x, GetParam().knob.x, 1e-3f);
  EXPECT_NEAR(Knob().y, GetParam().knob.y, 1e-3f);
  EXPECT_TRUE(ui().pointerCaptured());
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, StickPressTest,
    ::testing::Values(StickCase{{0, 0}, {0, 0}, {0, 0}}, StickCase{{50, 0}, {0.5f, 0}, {50, 0}},
                      StickCase{{0, -80}, {0, 0.8f}, {0, -80}},  // up the screen is forward
                      StickCase{{-30, 40}, {-0.3f, -0.4f}, {-30, 40}},
                      StickCase{{99, 0}, {0.99f, 0}, {99, 0}},
                      // A press on a corner of the pad, outside the circle: held at the rim.
                      StickCase{{90, -90}, {0.70711f, 0.70711f}, {70.711f, -70.711f}}));

TEST_F(TouchStickTest, KnobFollowsTheDragAndLettingGoCentresIt) {
  GoLive();
  PressAt(centre);
  DragBy({0, -40});
  EXPECT_NEAR(rt.input().moveStick.y, 0.4f, 1e-4f);
  DragBy({0, -200});  // far above the pad: the press is still the stick's
  EXPECT_NEAR(rt.input().moveStick.y, 1.0f, 1e-4f);
  EXPECT_NEAR(Knob().y, -100.0f, 1e-3f);
  DragBy({300, 240});  // to the right of the pad, level with its centre
  EXPECT_NEAR(rt.input().moveStick.x, 1.0f, 1e-4f);
  EXPECT_NEAR(rt.input().moveStick.y, 0.0f, 1e-4f);

  Release();
  EXPECT_FALSE(stick->held());
  EXPECT_EQ(rt.input().moveStick, glm::vec2(0.0f));
  EXPECT_EQ(Knob(), glm::vec2(0.0f));
}

TEST_F(TouchStickTest, APressElsewhereLeavesTheStickAlone) {
  GoLive();
  rt.input().moveStick = {0.0f, 1.0f};  // a window's keys
  PressAt({700, 300});
  DragBy({50, 0});
  Release();
  EXPECT_FALSE(stick->held());
  EXPECT_EQ(rt.input().moveStick, glm::vec2(0, 1));
}

TEST_F(TouchStickTest, HidingTheStickWhileHeldLetsGo) {
  GoLive();
  PressAt(centre + glm::vec2(0, -60));
  ASSERT_NEAR(rt.input().moveStick.y, 0.6f, 1e-4f);
  stick->gameObject().SetActive(false);
  rt.RunFrame();
  EXPECT_EQ(rt.input().moveStick, glm::vec2(0.0f));
  DragBy({0, -20});
  EXPECT_EQ(rt.input().moveStick, glm::vec2(0.0f)) << "a hidden stick does not follow";
}

TEST_F(TouchStickTest, AScaledPadMeasuresTheOffsetInItsOwnSize) {
  stick->gameObject().transform().localScale = {0.5f, 0.5f, 1.0f};  // pivot at its lower left
  GoLive();
  const glm::vec2 scaledCentre{100 + 50, 620 - 50};
  PressAt(scaledCentre + glm::vec2(25, 0));
  EXPECT_NEAR(rt.input().moveStick.x, 0.5f, 1e-4f);
  EXPECT_NEAR(Knob().x, 50.0f, 1e-3f);
}

TEST_F(TouchStickTest, TheStickWalksThePlayerAndDoesNotTurnTheView) {
  Ground();
  Player();
  GoLive();
  RunSeconds(0.2);
  const glm::vec3 start = player->transform().position();
  PressAt(centre);
  for (int i = 0; i < 60; ++i) DragBy(i == 0 ? glm::vec2(0, -100) : glm::vec2(0, 0));
  const glm::vec3 moved = player->transform().position() - start;
  EXPECT_NEAR(moved.z, fps->walkSpeed * 1.0f, 0.1f);
  EXPECT_NEAR(moved.x, 0.0f, 0.01f);
  EXPECT_NEAR(Yaw(*player), 0.0f, 1e-4f);
  EXPECT_NEAR(fps->pitch(), 0.0f, 1e-4f);

  Release();
  const glm::vec3 stopped = player->transform().position();
  RunSeconds(0.5);
  EXPECT_NEAR(glm::length(Horizontal(player->transform().position() - stopped)), 0.0f, 1e-3f);
}

}  // namespace
