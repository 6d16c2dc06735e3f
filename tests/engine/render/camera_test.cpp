/*
 * Checks how cameras are chosen and how they convert between world, viewport and screen positions.
 * Each test gets its own runtime with an empty scene made active, adds cameras through a helper,
 * then asks the static lookups or one camera for an answer. The screen figures assume a 1280 by
 * 720 view with its origin at the top left.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto s = std::make_unique<Scene>("Fixture");
    // The raw pointer is taken before the move, which leaves s empty; the fixture's pointer does
    // not own the scene.
    scene = s.get();
    rt.SetActiveScene(std::move(s));
  }
  Camera& MakeCamera(const std::string& name, const std::string& tag = "Untagged",
                     float depth = 0.0f) {
    auto& o = GameObject::Create(name);
    o.tag = tag;
    auto& camera = o.AddComponent<Camera>();
    camera.depth = depth;
    return camera;
  }
  static void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
  }

  Runtime rt;
  Scene* scene = nullptr;
};

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  // Depth 5 against the player's 0 shows that depth plays no part in choosing the main camera.
  MakeCamera("Minimap", "Untagged", 5);
  Camera& player = MakeCamera("PlayerCamera", "MainCamera");
  EXPECT_EQ(Camera::main(), &player);

  player.setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  player.setEnabled(true);
  player.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  player.gameObject().SetActive(true);
  EXPECT_EQ(Camera::main(), &player);

  Destroy(player.gameObject());
  // The lookup is checked only after a frame has run, so the test does not demand that Destroy
  // take effect at once.
  rt.RunFrame();
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, TheActiveCameraWithTheHighestDepthRenders) {
  // A carries the main tag yet comes last, because here only depth counts: 2, 2, then 0.
  Camera& a = MakeCamera("A", "MainCamera", 0);
  Camera& b = MakeCamera("B", "Untagged", 2);
  Camera& c = MakeCamera("C", "Untagged", 2);
  EXPECT_EQ(Camera::current(), &b);  // the first enabled among equals
  b.setEnabled(false);
  EXPECT_EQ(Camera::current(), &c);
  c.gameObject().SetActive(false);
  EXPECT_EQ(Camera::current(), &a);
}

TEST_F(CameraTest, TheCentreRayRunsAlongTheCameraForwardFromTheNearPlane) {
  Camera& camera = MakeCamera("Eye", "MainCamera");
  camera.transform().localPosition = {1, 2, 3};
  camera.transform().setEulerAngles({0, 90, 0});  // turned to look along +X
  const Ray ray = camera.ViewportPointToRay({0.5f, 0.5f});
  ExpectNear(ray.direction, {1, 0, 0});
  ExpectNear(ray.origin, glm::vec3(1, 2, 3) + glm::vec3(camera.nearClipPlane, 0, 0));
  // Half of 1280 by 720, so this must give the same ray as viewport (0.5, 0.5).
  const Ray fromScreen = camera.ScreenPointToRay({640, 360});
  ExpectNear(fromScreen.direction, ray.direction);
}

TEST_F(CameraTest, RightIsRightAndUpIsUpOnTheScreen) {
  Camera& camera = MakeCamera("Eye", "MainCamera");  // at the origin, looking along +Z
  struct {
    glm::vec3 world;
    bool right, up;
  } cases[] = {{{2, 1, 10}, true, true}, {{-2, 1, 10}, false, true}, {{2, -1, 10}, true, false}};
  for (auto& c : cases) {
    const glm::vec3 screen = camera.WorldToScreenPoint(c.world);
    EXPECT_EQ(screen.x > 640.0f, c.right) << c.world.x;
    // Screen y grows downwards, so a point above the middle has y below 360.
    EXPECT_EQ(screen.y < 360.0f, c.up) << c.world.y;
    // z is the depth along the view direction, not the straight distance: (2, 1, 10) is about
    // 10.25 away but gives 10.
    EXPECT_NEAR(screen.z, 10.0f, 1e-4f);
  }
  // The left edge of the view at the vertical middle, half the horizontal field of view away.
  const Ray left = camera.ViewportPointToRay({0.0f, 0.5f});
  // Half of a 60 degree vertical view, widened by the aspect: tan 30° is 0.577, times 16/9 is
  // 1.026, or about 45.7 degrees.
  const float halfWidth = std::atan(std::tan(glm::radians(30.0f)) * 16.0f / 9.0f);
  EXPECT_NEAR(std::atan2(-left.direction.x, left.direction.z), halfWidth, 1e-4f);
}

TEST_F(CameraTest, ScreenPointsAndWorldPointsMapBothWays) {
  Camera& camera = MakeCamera("Eye", "MainCamera");
  camera.fieldOfView = 50.0f;
  camera.transform().localPosition = {0, 1.7f, -4};
  camera.transform().setEulerAngles({20, -35, 0});
  for (glm::vec2 point : {glm::vec2(640, 360), glm::vec2(0, 0), glm::vec2(1280, 720),
                          glm::vec2(100, 650), glm::vec2(1000, 40)}) {
    const Ray ray = camera.ScreenPointToRay(point);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // Every point along a ray must land on the pixel it came from, so a near and a far one are
    // tried.
    for (float distance : {1.0f, 25.0f}) {
      const glm::vec3 back = camera.WorldToScreenPoint(ray.GetPoint(distance));
      EXPECT_NEAR(back.x, point.x, 0.05f);
      EXPECT_NEAR(back.y, point.y, 0.05f);
    }
  }
}

TEST_F(CameraTest, APointBehindTheCameraHasANegativeDepth) {
  Camera& camera = MakeCamera("Eye");
  // The point lies on the view axis, so x and y alone could not show that it is behind; the sign
  // of z does.
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -5}).z, 0.0f);
}

}  // namespace
}  // namespace engine
