#include "game/chores/Rotation.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

// How far apart two orientations put the tip of an axis, in metres per metre of axis.
float Apart(const glm::quat& a, const glm::quat& b) {
  return glm::distance(a * glm::vec3(0, 0, 1), b * glm::vec3(0, 0, 1)) +
         glm::distance(a * glm::vec3(1, 0, 0), b * glm::vec3(1, 0, 0));
}

// A fan tipped on its side spins about its own axle, one step a frame whatever the time scale.
TEST(RotationTest, TurnsByItsStepAboutItsOwnAxesOnEveryFrame) {
  engine::Runtime rt;
  auto scene = std::make_unique<engine::Scene>("Yard");
  engine::GameObject& fan = scene->Create("Fan");
  fan.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  const glm::quat start = fan.transform().rotation();
  auto& spin = fan.AddComponent<game::Rotation>();
  spin.RotatePos = {0.0f, 3.0f, 0.0f};
  rt.SetActiveScene(std::move(scene));

  struct Case {
    float timeScale;
    int frames;
  };
  int total = 0;
  for (const Case& c : {Case{1.0f, 10}, Case{0.25f, 10}, Case{1.0f, 5}}) {
    engine::Time::setTimeScale(c.timeScale);
    for (int i = 0; i < c.frames; ++i) rt.RunFrame();
    total += c.frames;
    const glm::quat expected =
        start * glm::angleAxis(glm::radians(3.0f * static_cast<float>(total)), glm::vec3(0, 1, 0));
    EXPECT_LT(Apart(fan.transform().rotation(), expected), 1e-3f) << total << " frames";
  }
  engine::Time::setTimeScale(1.0f);
  // Its own up axis lies along the world's +z after the tip, and stays there while it spins.
  EXPECT_NEAR(glm::dot(fan.transform().up(), glm::vec3(0.0f, 0.0f, 1.0f)), 1.0f, 1e-4f);
}

}  // namespace
