#include "PhysicsFixture.h"
#include "engine/core/Input.h"
#include "engine/physics/FollowCamera.h"
#include "engine/physics/VehicleDrive.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {
// A 2 x 0.6 x 4 m, 800 kg chassis facing +Z on four default wheels, settled on a wide field.
class VehicleTest : public PhysicsFixture {
 protected:
  GameObject* car_ = nullptr;
  VehicleDrive* drive_ = nullptr;
  GameObject* frontLeft_ = nullptr;

  void SetUp() override {
    Box("Field", {0, -0.5f, 0}, {1000, 1, 1000});
    car_ = &Box("Car", {0, 1.0f, 0}, {2, 0.6f, 4});
    Body(*car_, 800.0f);
    drive_ = &car_->AddComponent<VehicleDrive>();
    frontLeft_ = &Make("WheelFL", {0, 0, 0}, car_);
  }
  void Settle() {
    GoLive();
    RunSeconds(1.5);
  }
  glm::vec3 At() const { return car_->transform().position(); }
  glm::vec3 Heading() const { return car_->transform().forward(); }
};
}  // namespace

TEST_F(VehicleTest, RestsOnItsWheelsAboveTheGround) {
  Settle();
  // Chassis bottom 0.3 m below its centre; wheels of radius 0.4 hang under suspensions.
  const float y = At().y;
  EXPECT_GT(y, 0.3f + 0.4f);
  EXPECT_LT(y, 0.3f + 0.4f + 0.35f + 0.05f);
  EXPECT_NEAR(At().x, 0.0f, 0.01f);
  EXPECT_NEAR(At().z, 0.0f, 0.05f);
  EXPECT_GT(Heading().z, 0.999f);
}

TEST_F(VehicleTest, ThrottleDrivesItForward) {
  Settle();
  drive_->SetInputs(1, 0, 0);
  RunSeconds(3.0);
  EXPECT_GT(At().z, 6.0f);
  EXPECT_NEAR(At().x, 0.0f, 0.2f);
  EXPECT_GT(drive_->speed(), 5.0f);
  EXPECT_GT(Heading().z, 0.99f);

  RunSeconds(10.0);
  EXPECT_LT(drive_->speed(), drive_->topSpeed);
  EXPECT_GT(drive_->speed(), drive_->topSpeed * 0.8f);

  drive_->SetInputs(0, 1, 0);  // brakes
  RunSeconds(3.0);
  EXPECT_NEAR(drive_->speed(), 0.0f, 0.1f);
}

TEST_F(VehicleTest, ReverseThrottleBacksUp) {
  Settle();
  drive_->SetInputs(-1, 0, 0);
  RunSeconds(2.0);
  EXPECT_LT(At().z, -1.0f);
  EXPECT_LT(drive_->speed(), 0.0f);
}

struct SteerCase {
  const char* name;
  float steering;
  float minHeadingX, maxHeadingX;  // after a second of full throttle from facing +Z
};

class Steering : public VehicleTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(Steering, TurnsTheWayTheWheelIsTurned) {
  const SteerCase& c = GetParam();
  Settle();
  drive_->SetInputs(1, 0, c.steering);
  RunSeconds(1.0);
  EXPECT_GE(Heading().x, c.minHeadingX);
  EXPECT_LE(Heading().x, c.maxHeadingX);
  EXPECT_GT(At().z, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Vehicle, Steering,
                         ::testing::Values(SteerCase{"Right", 1.0f, 0.15f, 1.0f},
                                           SteerCase{"Left", -1.0f, -1.0f, -0.15f},
                                           SteerCase{"Straight", 0.0f, -0.02f, 0.02f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleTest, DrivesFromThePlayersControlsUntilCodeTakesOver) {
  Settle();
  Input::mutableState().vehicleInput = {1, 0, 0};
  RunSeconds(2.0);
  const float driven = At().z;
  EXPECT_GT(driven, 1.0f);

  drive_->SetInputs(0, 1, 0);  // code holds it, whatever the controls say
  RunSeconds(2.0);
  const float held = At().z;
  RunSeconds(1.0);
  EXPECT_NEAR(At().z, held, 0.05f);

  drive_->ClearInputs();
  EXPECT_EQ(drive_->inputs(), glm::vec3(1, 0, 0));
  RunSeconds(1.0);
  EXPECT_GT(At().z, held + 0.3f);
}

TEST_F(VehicleTest, SwitchedOffItStandsStillOnItsWheels) {
  Settle();
  drive_->setEnabled(false);
  Input::mutableState().vehicleInput = {1, 0, 0};
  const float before = At().z;
  RunSeconds(2.0);
  EXPECT_NEAR(At().z, before, 0.05f);
  EXPECT_GT(At().y, 0.3f + 0.4f);  // still held up by the suspension

  drive_->setEnabled(true);
  RunSeconds(2.0);
  EXPECT_GT(At().z, before + 1.0f);
}

TEST_F(VehicleTest, SwitchedOffFromTheStartItStillStandsOnItsWheels) {
  drive_->setEnabled(false);
  Settle();
  EXPECT_GT(At().y, 0.3f + 0.4f);
  car_->SetActive(false);
  car_->SetActive(true);
  RunSeconds(1.0);
  EXPECT_GT(At().y, 0.3f + 0.4f);  // and again after its object was switched off and on
}

TEST_F(VehicleTest, WheelVisualsFollowTheWheels) {
  drive_->wheels = {{{-1, -0.3f, 1}, true, frontLeft_},
                    {{1, -0.3f, 1}, true, nullptr},
                    {{-1, -0.3f, -1}, false, nullptr},
                    {{1, -0.3f, -1}, false, nullptr}};
  Settle();
  // The wheel's centre sits a radius above the ground, under its suspension point.
  const glm::vec3 wheel = frontLeft_->transform().position();
  EXPECT_NEAR(wheel.y, drive_->wheelRadius, 0.03f);
  EXPECT_NEAR(wheel.x, At().x - 1.0f, 0.02f);
  EXPECT_NEAR(wheel.z, At().z + 1.0f, 0.02f);

  drive_->SetInputs(0.3f, 0, 1);
  RunSeconds(0.5);
  // Steered right: the front wheel's forward points to the right of the chassis' forward.
  const glm::vec3 wheelForward = frontLeft_->transform().forward();
  EXPECT_GT(glm::dot(wheelForward, car_->transform().right()), 0.2f);
}

TEST_F(VehicleTest, FollowCameraEndsBehindAndAboveLookingAtTheCar) {
  auto& cam = Make("VehicleCam", {30, 30, 30});
  auto& follow = cam.AddComponent<FollowCamera>();
  follow.target = car_;
  follow.snapOnEnable = false;
  Settle();
  drive_->SetInputs(1, 0, 0);
  RunSeconds(2.0);
  // Easing at 5 per second, it trails behind the wanted place by about speed / 5.
  const float lag = drive_->speed() / follow.followSpeed;
  EXPECT_NEAR(cam.transform().position().z - At().z, -follow.distance - lag, 0.5f);

  drive_->SetInputs(0, 1, 0);
  RunSeconds(3.0);
  const glm::vec3 offset = cam.transform().position() - At();
  EXPECT_NEAR(offset.x, 0.0f, 0.05f);
  EXPECT_NEAR(offset.y, follow.height, 0.05f);
  EXPECT_NEAR(offset.z, -follow.distance, 0.05f);
  const glm::vec3 toLookPoint =
      glm::normalize(At() + glm::vec3(0, follow.lookHeight, 0) - cam.transform().position());
  EXPECT_GT(glm::dot(cam.transform().forward(), toLookPoint), 0.999f);
}
