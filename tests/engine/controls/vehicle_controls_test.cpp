/*
 * Checks the on-screen driving controls from the press to the physics. SetUp puts them on a
 * canvas; the tests then press a button at its centre, or hold keys, and read the runtime's
 * vehicleInput back as throttle, brake and steering. The last test lets that input drive a car
 * over the ground. SetUp leaves the scene pending so a test can still add objects, which means
 * each test has to call GoLive itself.
 */
#include <vector>

#include "ControlsFixture.h"
#include "engine/controls/OnScreenControls.h"
#include "engine/controls/VehicleControls.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleDrive.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

// Notes the vehicle input at every physics step, as the drive will read it after the step's
// FixedUpdate calls.
class StepProbe : public Component {
  ENGINE_COMPONENT(StepProbe)
 public:
  // Gains one entry per physics step, so its size doubles as a step counter.
  std::vector<glm::vec3> seen;
  void FixedUpdate() override { seen.push_back(Input::state().vehicleInput); }
};

class VehicleControlsTest : public ControlsFixture {
 protected:
  VehicleControls* controls = nullptr;

  void SetUp() override {
    Canvas();
    controls = &AddVehicleControls(*canvas);
  }
  // Reads the centre from the button's placement, so the tests hold no layout numbers. A missing
  // button records a failure and gives (-1, -1) instead of following a null pointer; ASSERT_NE
  // cannot be used in a function that returns a value.
  glm::vec2 CentreOf(const std::string& name) const {
    GameObject* button = controls->gameObject().FindChild(name);
    EXPECT_NE(button, nullptr) << name;
    return button ? PlacementOf(*button).screen().center() : glm::vec2(-1);
  }
  glm::vec3 Written() { return rt.input().vehicleInput; }
  // The car: a chassis on four suspension rays, resting on the ground.
  VehicleDrive& Car() {
    auto& car = scene->Create("Car");
    car.tag = "Car";
    // The chassis box starts with its underside at 1.2 - 0.3 = 0.9, so the car needs time to
    // settle before anything is measured.
    car.transform().localPosition = {0, 1.2f, 0};
    car.AddComponent<BoxCollider>().size = {2.0f, 0.6f, 4.0f};
    car.AddComponent<Rigidbody>().mass = 800.0f;
    return car.AddComponent<VehicleDrive>();
  }
};

struct ButtonCase {
  const char* button;
  glm::vec3 input;  // throttle, brake, steering
};

class HeldButtonTest : public VehicleControlsTest,
                       public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(HeldButtonTest, WritesItsInputWhileHeldAndNothingOnceLetGo) {
  GoLive();
  PressAt(CentreOf(GetParam().button));
  EXPECT_EQ(Written(), GetParam().input);
  // These 30 frames bring no new pointer event, so the value must come from the button still being
  // held.
  RunSeconds(0.5);
  EXPECT_EQ(Written(), GetParam().input) << "held, it keeps writing";
  EXPECT_TRUE(ui().pointerCaptured());
  Release();
  EXPECT_EQ(Written(), glm::vec3(0.0f));
}

INSTANTIATE_TEST_SUITE_P(Buttons, HeldButtonTest,
                         ::testing::Values(ButtonCase{"Throttle", {1, 0, 0}},
                                           ButtonCase{"Brake", {0, 1, 0}},
                                           ButtonCase{"Left", {0, 0, -1}},
                                           ButtonCase{"Right", {0, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(VehicleControlsTest, TheFirstPhysicsStepAfterAPressAlreadySeesIt) {
  auto& probe = scene->Create("Probe").AddComponent<StepProbe>();
  GoLive();
  RunSeconds(0.1);
  // The index that the first step after the press will get.
  const size_t before = probe.seen.size();
  PressAt(CentreOf("Throttle"));
  while (probe.seen.size() == before) rt.RunFrame();
  // The press frame need not contain a physics step, hence the loop above. If the input reached
  // the state only after physics had run, this entry could still be zero.
  EXPECT_EQ(probe.seen[before], glm::vec3(1, 0, 0));
}

TEST_F(VehicleControlsTest, ButtonsSitApartOnScreenAndOffTheMiddle) {
  GoLive();
  for (const char* name : {"Left", "Right", "Brake", "Throttle"}) {
    const glm::vec2 at = CentreOf(name);
    EXPECT_EQ(ui().SelectableAt(at), controls->gameObject().FindChild(name)->GetComponent<Button>())
        << name << " must be the widget under its own centre";
  }
  EXPECT_EQ(ui().Raycast({640, 360}), nullptr) << "the middle of the screen stays free to look";
}

TEST_F(VehicleControlsTest, KeysDriveWhileTheControlsAreShown) {
  GoLive();
  rt.input().keysHeld = {"w", "a"};
  rt.RunFrame();
  EXPECT_EQ(Written(), glm::vec3(1, 0, -1));
  // The assignment replaces the whole set, so w and a count as let go.
  rt.input().keysHeld = {"down", "right"};
  rt.RunFrame();
  EXPECT_EQ(Written(), glm::vec3(0, 1, 1));

  // The down and right keys are still held, so the zero below shows that hidden controls take
  // nothing from the keys.
  controls->gameObject().SetActive(false);  // the vehicle drive is off
  rt.RunFrame();
  EXPECT_EQ(Written(), glm::vec3(0.0f));
}

TEST_F(VehicleControlsTest, HidingTheControlsWhileAButtonIsHeldLetsGo) {
  GoLive();
  PressAt(CentreOf("Throttle"));
  // Without a press that registered, the zero at the end would prove nothing.
  ASSERT_EQ(Written(), glm::vec3(1, 0, 0));
  controls->gameObject().SetActive(false);
  RunSeconds(0.2);
  EXPECT_EQ(Written(), glm::vec3(0.0f));
}

TEST_F(VehicleControlsTest, HoldingAButtonDoesNotTurnTheView) {
  Player();
  GoLive();
  PressAt(CentreOf("Right"));
  // At 0.2 degrees per pixel this drag would turn the view by 40 degrees if the controller took
  // it.
  DragBy({-200, 60});
  EXPECT_NEAR(Yaw(*player), 0.0f, 1e-4f);
  EXPECT_NEAR(fps->pitch(), 0.0f, 1e-4f);
  EXPECT_EQ(Written(), glm::vec3(0, 0, 1)) << "sliding off keeps the press";
}

TEST_F(VehicleControlsTest, ThrottleDrivesTheCarAndBrakeAtAStandstillReverses) {
  Ground();
  VehicleDrive& drive = Car();
  // Gives the controls a car whose speed decides what Brake does: it brakes while the car rolls
  // forward and reverses once it has stopped.
  controls->drive = &drive;
  GoLive();
  RunSeconds(1.0);  // settle on the suspension
  const float startZ = drive.transform().position().z;

  PressAt(CentreOf("Throttle"));
  RunSeconds(2.0);
  Release();
  // The car has to be faster than this threshold, or the next press on Brake would reverse
  // straight away.
  EXPECT_GT(drive.speed(), controls->reverseBelowSpeed);
  EXPECT_GT(drive.transform().position().z, startZ + 1.0f);

  PressAt(CentreOf("Brake"));
  EXPECT_EQ(Written(), glm::vec3(0, 1, 0)) << "moving forward, the brake brakes";
  // Capped at 600 frames, or 10 s, so a car that does not stop ends in a failed check and not in
  // an endless loop.
  for (int i = 0; i < 60 * 10 && drive.speed() > 0.0f; ++i) rt.RunFrame();
  RunSeconds(2.0);
  // Reversing is written as negative throttle with the brake at zero.
  EXPECT_EQ(Written(), glm::vec3(-1, 0, 0)) << "stopped, the same press reverses";
  EXPECT_LT(drive.speed(), -0.5f);
  Release();
  EXPECT_EQ(Written(), glm::vec3(0.0f));
}

}  // namespace
