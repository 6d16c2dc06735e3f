/*
 * Checks how a held pointer drag turns the player and tilts its eye. The drag tests build a
 * player, go live, press, drag and compare yaw and pitch in degrees, with pitch positive when
 * looking down. Yaw is read from the body and shared by the eye as its child, while pitch shows in
 * the eye's own view. One table varies the drag, another the place where the press began, and the
 * remaining tests cover the pitch limits, an unheld pointer and LookAt.
 */
#include "ControlsFixture.h"
#include "engine/core/Input.h"

using namespace engine;

namespace {

struct DragCase {
  glm::vec2 delta;  // reference pixels, y down
  float yaw;        // degrees turned right
  float pitch;      // degrees tilted down
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base next to the fixture's.
class DragLookTest : public ControlsFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragLookTest, TurnsBySensitivityTimesTheDrag) {
  Player();
  GoLive();
  // At 0.25 degrees per pixel a drag of 40 px must turn the body by 10 degrees.
  fps->lookSensitivity = 0.25f;
  PressAt({640, 360});
  DragBy(GetParam().delta);
  EXPECT_NEAR(Yaw(*player), GetParam().yaw, 1e-3f);
  EXPECT_NEAR(fps->pitch(), GetParam().pitch, 1e-3f);
  const glm::vec3 view = eye->transform().forward();
  // The y of a unit forward vector is the sine of the upward angle, so 20 degrees down gives y of
  // about -0.342 and this turns it back into 20.
  EXPECT_NEAR(glm::degrees(std::asin(-view.y)), GetParam().pitch, 1e-3f)
      << "the camera itself looks down by the pitch";
  EXPECT_NEAR(Yaw(*eye), GetParam().yaw, 1e-3f) << "and turns with the body";
  EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
}

INSTANTIATE_TEST_SUITE_P(Drags, DragLookTest,
                         ::testing::Values(DragCase{{40, 0}, 10.0f, 0.0f},
                                           DragCase{{-100, 0}, -25.0f, 0.0f},
                                           DragCase{{0, 80}, 0.0f, 20.0f},
                                           DragCase{{0, -60}, 0.0f, -15.0f},
                                           DragCase{{20, 20}, 5.0f, 5.0f}));

TEST_F(ControlsFixture, DragsAddUpAndPitchStopsAtItsLimits) {
  Player();
  GoLive();
  fps->minPitch = -60.0f;
  fps->maxPitch = 70.0f;
  PressAt({640, 360});
  // The yaw adds up to 10 * 10 * 0.2 = 20 degrees. The pitch is asked for 200 and must stop at 70.
  // The sensitivity is left at its default here, so a new default changes these numbers.
  for (int i = 0; i < 10; ++i) DragBy({10, 100});  // 20° down per frame at 0.2 °/px
  EXPECT_NEAR(Yaw(*player), 20.0f, 1e-3f);
  EXPECT_NEAR(fps->pitch(), 70.0f, 1e-3f);
  DragBy({0, -50});  // back up from the limit, not from where the drags would have got
  EXPECT_NEAR(fps->pitch(), 60.0f, 1e-3f);
  for (int i = 0; i < 10; ++i) DragBy({0, -200});
  EXPECT_NEAR(fps->pitch(), -60.0f, 1e-3f);
}

TEST_F(ControlsFixture, MovingThePointerWithoutHoldingItDoesNotLook) {
  Player();
  GoLive();
  // pointerDown stays false, so the delta on its own must have no effect.
  rt.input().pointerDelta = {100, 100};  // a window reports none, but be sure
  rt.RunFrame();
  EXPECT_NEAR(Yaw(*player), 0.0f, 1e-4f);
  EXPECT_NEAR(fps->pitch(), 0.0f, 1e-4f);
}

struct PressCase {
  const char* name;
  glm::vec2 pressAt;
  bool turns;
};

class PressOriginTest : public ControlsFixture, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressOriginTest, ADragThatBeganOnAWidgetDoesNotLook) {
  Player();
  Canvas();
  MakeButton("GrabButton", {1000, 500}, {150, 150});
  GoLive();
  PressAt(GetParam().pressAt);
  // Both drags together make -400 px across and 40 px down. At 0.2 degrees per pixel that is 80
  // and 8 degrees, well clear of the 1 degree threshold below.
  DragBy({-300, 0});  // off the button, across the screen
  DragBy({-100, 40});
  EXPECT_EQ(std::abs(Yaw(*player)) > 1.0f, GetParam().turns);
  EXPECT_EQ(std::abs(fps->pitch()) > 1.0f, GetParam().turns);

  // A new press away from the widgets looks again.
  Release();
  PressAt({300, 300});
  // The BesideIt case has already turned the player, so the new drag is measured from the current
  // yaw.
  const float before = Yaw(*player);
  DragBy({50, 0});
  EXPECT_NEAR(Yaw(*player) - before, 50 * fps->lookSensitivity, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Origins, PressOriginTest,
                         ::testing::Values(PressCase{"OnTheButton", {1075, 575}, false},
                                           PressCase{"BesideIt", {900, 575}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsFixture, LookAtFacesThePointWithinThePitchLimits) {
  Player();
  GoLive();
  // Targets are set relative to the eye, not the body's origin 0.7 lower, so that equal steps
  // across and down give exactly 45 degrees.
  const glm::vec3 eyeAt = eye->transform().position();
  fps->LookAt(eyeAt + glm::vec3(5, -5, 0));  // to the right and 45° down
  EXPECT_NEAR(Yaw(*player), 90.0f, 1e-3f);
  EXPECT_NEAR(fps->pitch(), 45.0f, 1e-3f);

  // This point lies about 89.4 degrees up, beyond the limit, so the pitch must end at minPitch.
  // The yaw is compared without its sign because a half turn can read as 180 or -180.
  fps->LookAt(eyeAt + glm::vec3(0, 100, -1));  // behind and nearly straight up
  EXPECT_NEAR(std::abs(Yaw(*player)), 180.0f, 1e-3f);
  EXPECT_NEAR(fps->pitch(), fps->minPitch, 1e-3f);
}

}  // namespace
