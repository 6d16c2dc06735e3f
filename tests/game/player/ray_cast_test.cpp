/*
 * Points a camera with a RayCast at a box and reads from the crosshair's colour what the ray met.
 * SetUp leaves the box without a tag of its own; each test gives it one, or moves it, runs frames
 * and compares the colour. A moved box needs several frames, while a new tag takes effect in one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "game/level/UIManager.h"
#include "game/player/RayCast.h"

namespace {

constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kGreen{0, 1, 0, 1};

// A camera at the origin looking along +z, the crosshair, and one box 3 m ahead.
class RayCastTest : public ::testing::Test {
 protected:
  engine::Runtime rt;
  engine::Image* crossHair = nullptr;
  engine::GameObject* box = nullptr;
  game::RayCast* ray = nullptr;

  void SetUp() override {
    engine::Scene& scene = rt.activeScene();
    auto& ui = scene.Create("UIManager").AddComponent<game::UIManager>();
    crossHair = &scene.Create("CrossHair").AddComponent<engine::Image>();
    // Green is neither of the colours the ray sets, so a crosshair that is still green was not
    // touched.
    crossHair->color = kGreen;
    // The test links the crosshair only to the UIManager and hands nothing to the RayCast itself.
    ui.CrossHair = crossHair;
    engine::GameObject& view = scene.Create("PlayerCamera");
    view.tag = "MainCamera";
    view.AddComponent<engine::Camera>();
    ray = &view.AddComponent<game::RayCast>();
    box = &scene.Create("Tractor");
    box->transform().localPosition = {0.0f, 0.0f, 3.0f};
    box->AddComponent<engine::BoxCollider>();
  }

  // A few frames, so a physics step has taken the boxes' new places.
  void Frames() {
    for (int i = 0; i < 3; ++i) rt.RunFrame();
  }

  bool Logged(const std::string& line, size_t since) const {
    const auto lines = engine::Log::Lines(since).lines;
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(RayCastTest, TheCrosshairTurnsRedOnTheVehicleAndWhiteOnAnythingElse) {
  box->tag = "Car";
  const size_t since = engine::Log::Lines().next;
  rt.RunFrame();
  EXPECT_EQ(crossHair->color, kRed);
  // The object's name follows the text without a space.
  EXPECT_TRUE(Logged("Ray cast workingTractor", since));
  EXPECT_TRUE(Logged("Ray cast hitting car", since));
  // Only the tag changes, so the same hit on the same box must now give white.
  box->tag = "Untagged";
  rt.RunFrame();
  EXPECT_EQ(crossHair->color, kWhite);
}

TEST_F(RayCastTest, APickableThingLeavesTheColourAsItWas) {
  box->tag = "PickAble";
  rt.RunFrame();
  EXPECT_EQ(crossHair->color, kGreen);
}

TEST_F(RayCastTest, NothingWithinFiveMetresIsWhiteAndForgetsThePickable) {
  box->tag = "Car";
  box->transform().localPosition = {0.0f, 0.0f, 5.6f};  // its near face is 5.1 m away
  // Set by hand, so that there is something to forget when the ray finds nothing.
  ray->Pickable = box;
  Frames();
  EXPECT_EQ(crossHair->color, kWhite);
  EXPECT_FALSE(ray->Pickable);
  // The near face is now 4.9 m away, so the two positions enclose the 5 m limit from both sides.
  box->transform().localPosition = {0.0f, 0.0f, 5.4f};
  Frames();
  EXPECT_EQ(crossHair->color, kRed);
}

TEST_F(RayCastTest, TheIgnoreRaycastLayerIsLookedThrough) {
  box->tag = "Car";
  engine::GameObject& tool = rt.activeScene().Create("BroomFPS");
  // This box fills z = 0.5 to 1.5, in front of the tractor's near face at 2.5. A ray that stopped
  // at it would turn the crosshair white, since it is not tagged as a car.
  tool.transform().localPosition = {0.0f, 0.0f, 1.0f};
  auto& zone = tool.AddComponent<engine::BoxCollider>();
  zone.isTrigger = true;
  tool.layer = engine::LayerMask::NameToLayer("Ignore Raycast");
  rt.RunFrame();
  EXPECT_EQ(crossHair->color, kRed);
}

}  // namespace
