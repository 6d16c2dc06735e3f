/*
 * Checks how a player gets into and out of a vehicle: when the enter button shows, which objects
 * are switched and in what order, and where the player ends up. SetUp builds a small yard and
 * hooks recorders to the switched objects, which all write to one shared list. Tests walk the
 * player into the zone, call the switch's methods directly as the buttons would, and compare the
 * list with the expected sequence. The list has to be cleared just before the action under test,
 * or earlier switches would appear in the comparison.
 */
#include "game/chores/SwitchCntrols.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleDrive.h"
#include "tests/game/level/LevelScene.h"

namespace {

using game::SwitchCntrols;

// A floor, a player with a character controller and its camera, and a car on its wheels with a
// zone around it, its camera and the place beside it where the player gets out; the buttons and
// the two sets of on-screen controls are plain objects. Every switch is recorded in order.
class SwitchCntrolsTest : public ::testing::Test {
 protected:
  engine::Runtime rt;
  // Entries read "+Name" for an object switched on and "-Name" for one switched off, in the order
  // in which it happened.
  std::shared_ptr<std::vector<std::string>> switches = std::make_shared<std::vector<std::string>>();
  SwitchCntrols* vehicleSwitch = nullptr;
  engine::GameObject *player = nullptr, *car = nullptr, *carCam = nullptr, *exitPlace = nullptr;
  engine::GameObject *enterBtn = nullptr, *exitBtn = nullptr, *vehicleUi = nullptr,
                     *fpsUi = nullptr;
  engine::GameObject* crate = nullptr;

  void SetUp() override {
    auto scene = std::make_unique<engine::Scene>("Yard");
    engine::GameObject& floor = scene->Create("Floor");
    // With a thickness of 1 m and its centre at -0.5, the floor's top lies at y = 0.
    floor.transform().localPosition = {0.0f, -0.5f, 0.0f};
    floor.AddComponent<engine::BoxCollider>().size = {200.0f, 1.0f, 200.0f};

    player = &Recorded(scene->Create("Player"));
    player->tag = "Player";
    player->transform().localPosition = {-10.0f, 0.9f, 0.0f};
    auto& body = player->AddComponent<engine::CharacterController>();
    body.radius = 0.35f;
    body.height = 1.7f;

    car = &scene->Create("Tractor");
    car->tag = "Car";
    car->transform().localPosition = {0.0f, 1.0f, 0.0f};
    car->AddComponent<engine::BoxCollider>().size = {1.8f, 0.8f, 3.2f};
    car->AddComponent<engine::Rigidbody>().mass = 900.0f;
    // Off until someone gets in, so that the tests can see the switch turn it on and off.
    car->AddComponent<engine::VehicleDrive>().setEnabled(false);

    // As a child of the car the zone travels with it. It reaches 2.5 m to each side, so the player
    // starting at x = -10 is well outside.
    engine::GameObject& zone = scene->Create("EnterZone", car);
    auto& trigger = zone.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {5.0f, 2.0f, 6.0f};
    vehicleSwitch = &zone.AddComponent<SwitchCntrols>();

    exitPlace = &scene->Create("ExitPosition", car);
    // 4 m from the car's centre, beyond the zone's 2.5 m. With a radius of 0.35 m the player gets
    // out clear of the zone, which is what keeps the enter button hidden after an exit.
    exitPlace->transform().localPosition = {-4.0f, 0.0f, 0.0f};
    // Turned away from the car's heading, so that the rotation check fails if the player merely
    // keeps the car's orientation.
    exitPlace->transform().setLocalEulerAngles({0.0f, -90.0f, 0.0f});
    carCam = &Recorded(scene->Create("VehicleCam"));
    carCam->SetActive(false);
    enterBtn = &Recorded(scene->Create("EnterCarBtn"));
    enterBtn->SetActive(false);
    exitBtn = &Recorded(scene->Create("ExitCarBtn"));
    exitBtn->SetActive(false);
    vehicleUi = &Recorded(scene->Create("VehicleUI"));
    vehicleUi->SetActive(false);
    fpsUi = &Recorded(scene->Create("FPSUI"));

    crate = &scene->Create("Crate");
    crate->transform().localPosition = {-10.0f, 0.5f, 5.0f};
    crate->AddComponent<engine::BoxCollider>();
    crate->AddComponent<engine::Rigidbody>().isKinematic = true;

    vehicleSwitch->EnterCarBtn = enterBtn;
    vehicleSwitch->ExitCarBtn = exitBtn;
    vehicleSwitch->FpsControl = player;
    vehicleSwitch->VehicleControl = car;
    vehicleSwitch->VehicleCam = carCam;
    vehicleSwitch->ExitPosition = exitPlace;
    vehicleSwitch->VehicleUI = vehicleUi;
    vehicleSwitch->FPSUI = fpsUi;
    rt.SetActiveScene(std::move(scene));
    Frames(30);  // the car settles on its wheels
    // Drops whatever was recorded while the scene was being built and settled.
    switches->clear();
  }

  engine::GameObject& Recorded(engine::GameObject& object) {
    object.AddComponent<SwitchRecorder>().log = switches;
    return object;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.RunFrame();
  }
  // Walks the player's capsule straight to the point, over some frames.
  void WalkTo(glm::vec3 to) {
    auto& body = *player->GetComponent<engine::CharacterController>();
    for (int i = 0; i < 40; ++i) {
      // Each frame covers a quarter of the remaining distance. After 40 frames a factor of
      // 0.75^40, about 0.00001, is left, so an unblocked walk of 8 m ends within 0.1 mm. The zero
      // for y leaves the height alone.
      body.Move((to - player->transform().position()) * glm::vec3(0.25f, 0.0f, 0.25f));
      rt.RunFrame();
    }
  }
  // At x = -2 the player is inside the zone but still clear of the car's side at x = -0.9. A
  // failed ASSERT here returns only from this helper, and the calling test carries on.
  void GetIn() {
    WalkTo({-2.0f, 0.9f, 0.0f});
    ASSERT_TRUE(enterBtn->activeSelf());
    switches->clear();
    vehicleSwitch->SwitchCamera();
  }
  engine::VehicleDrive& drive() const { return *car->GetComponent<engine::VehicleDrive>(); }
  bool CharacterOn() const {
    return player->GetComponent<engine::CharacterController>()->enabled();
  }
};

TEST_F(SwitchCntrolsTest, TheEnterButtonShowsWhileThePlayerIsInTheZone) {
  EXPECT_FALSE(enterBtn->activeSelf());
  crate->transform().setPosition({-1.0f, 0.5f, 4.0f});  // something else comes in
  Frames(3);
  EXPECT_FALSE(enterBtn->activeSelf());
  WalkTo({-2.0f, 0.9f, 0.0f});
  EXPECT_TRUE(enterBtn->activeSelf());
  WalkTo({-10.0f, 0.9f, 0.0f});
  EXPECT_FALSE(enterBtn->activeSelf());
}

TEST_F(SwitchCntrolsTest, GettingInHandsCameraControlsAndButtonsToTheVehicleInOrder) {
  GetIn();
  // The vehicle's camera must come on before the player, who carries the other camera, goes off;
  // otherwise there would be a moment with no active camera. Comparing whole lists also catches
  // any extra switch.
  EXPECT_EQ(*switches, (std::vector<std::string>{"+VehicleCam", "-Player", "-EnterCarBtn",
                                                 "+ExitCarBtn", "+VehicleUI", "-FPSUI"}));
  EXPECT_FALSE(CharacterOn());
  EXPECT_EQ(player->parent(), car) << "the player rides along";
  EXPECT_TRUE(drive().enabled());
}

TEST_F(SwitchCntrolsTest, ThePlayerIsCarriedAlongAndGetsOutBesideTheVehicleWhereverItStands) {
  GetIn();
  drive().SetInputs(1.0f, 0.0f, 0.0f);
  Frames(120);
  drive().ClearInputs();
  const glm::vec3 carAt = car->transform().position();
  ASSERT_GT(glm::distance(carAt, glm::vec3(0.0f, 1.0f, 0.0f)), 5.0f) << "the car drove off";
  // The player got in about 2 m from the car's centre and keeps that offset as its child; left
  // behind, it would be more than 3 m away after the drive.
  EXPECT_LT(glm::distance(player->transform().position(), carAt), 3.0f);

  switches->clear();
  vehicleSwitch->OnExitBtn();
  // The same rule in reverse: the player's camera is back before the vehicle's camera goes off.
  EXPECT_EQ(*switches, (std::vector<std::string>{"+Player", "-VehicleCam", "-ExitCarBtn",
                                                 "-VehicleUI", "+FPSUI"}));
  EXPECT_EQ(player->parent(), nullptr);
  EXPECT_TRUE(CharacterOn());
  EXPECT_FALSE(drive().enabled());
  // The exit place is a child of the car, so its position is compared where the car stands now and
  // not where it started.
  EXPECT_LT(glm::distance(player->transform().position(), exitPlace->transform().position()),
            1e-4f);
  // The absolute value is needed because q and -q are the same rotation. A dot product of 0.9999
  // allows about 1.6 degrees of difference.
  EXPECT_GT(glm::abs(glm::dot(player->transform().rotation(), exitPlace->transform().rotation())),
            0.9999f);
}

TEST_F(SwitchCntrolsTest, AfterGettingOutTheEnterButtonWaitsForThePlayerToComeBackIntoTheZone) {
  GetIn();
  Frames(5);
  vehicleSwitch->OnExitBtn();
  Frames(10);
  EXPECT_FALSE(enterBtn->activeSelf());
  EXPECT_FALSE(exitBtn->activeSelf());
  // Aims at the car's present position, since the zone moves with it; 2 m to the side is inside
  // the zone again.
  WalkTo(car->transform().position() + glm::vec3(-2.0f, 0.0f, 0.0f));
  EXPECT_TRUE(enterBtn->activeSelf());
}

}  // namespace
