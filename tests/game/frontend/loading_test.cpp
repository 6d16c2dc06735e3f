#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"
#include "game/core/LoadingHandler.h"
#include "tests/game/frontend/FrontEndRun.h"

namespace {

// Notes the bar's value late in every frame, so the last one noted is what the loading screen
// showed in its last frame.
class LastValue : public engine::Component {
  ENGINE_COMPONENT(LastValue)
 public:
  engine::Ref<engine::Slider> slider;
  float* out = nullptr;

 protected:
  void LateUpdate() override {
    if (slider && out) *out = slider->value();
  }
};

class LoadingTest : public FrontEndRun {
 protected:
  LoadingTest() {
    // A gameplay stand-in that takes five frames to read.
    engine::SceneBuilder steps;
    for (int i = 0; i < 5; ++i)
      steps.steps.push_back(
          [i](engine::Scene& scene) { scene.Create("Part" + std::to_string(i)); });
    rt.scenes().Register("GamePlay", steps);
    rt.scenes().Register("Loading", [this](engine::Scene& scene) {
      auto& bar = scene.Create("LoadingBar").AddComponent<engine::Slider>();
      bar.SetValueWithoutNotify(0.25f);
      scene.Create("LoadingHandler").AddComponent<game::LoadingHandler>().slider = &bar;
      auto& probe = scene.Create("Probe").AddComponent<LastValue>();
      probe.slider = &bar;
      probe.out = &lastShown;
    });
  }
  float Bar() { return rt.FindByPath("LoadingBar")->GetComponent<engine::Slider>()->value(); }

  float lastShown = -1.0f;
};

// The first second is game time: at half speed the bar waits two real seconds.
TEST_F(LoadingTest, TheBarWaitsOneGameSecondThenRisesToFullAndTheLevelFollows) {
  engine::Time::setTimeScale(0.5f);
  rt.LoadSceneNow("Loading");
  RunRealSeconds(1.95);
  EXPECT_EQ(Bar(), 0.25f);
  EXPECT_EQ(rt.activeScene().name(), "Loading");
  std::vector<float> values;
  while (rt.activeScene().name() == "Loading" && values.size() < 30) {
    rt.RunFrame();
    if (rt.activeScene().name() == "Loading") values.push_back(Bar());
  }
  engine::Time::setTimeScale(1.0f);
  EXPECT_EQ(rt.activeScene().name(), "GamePlay");
  // From the load's start the bar shows its progress, which only grows.
  ASSERT_GE(values.size(), 3u);
  std::string shown;
  for (float v : values) shown += std::to_string(v) + " ";
  size_t loadStart = 0;
  while (loadStart < values.size() && values[loadStart] == 0.25f) ++loadStart;
  ASSERT_LT(loadStart, values.size()) << shown;
  for (size_t i = loadStart + 1; i < values.size(); ++i)
    EXPECT_GE(values[i], values[i - 1]) << shown;
  EXPECT_EQ(lastShown, 1.0f) << "full once the scene has been read, never above";
}

}  // namespace
