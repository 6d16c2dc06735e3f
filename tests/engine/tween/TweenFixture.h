#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

// A live fixture scene with one object, and a plain number to tween.
struct TweenFixture : ::testing::Test {
  engine::Runtime rt;
  engine::GameObject* box = nullptr;
  float value = 0.0f;

  void SetUp() override {
    auto scene = std::make_unique<engine::Scene>("Fixture");
    box = &scene->Create("Box");
    rt.SetActiveScene(std::move(scene));
  }

  // value from its current number to target, linear unless the test says otherwise.
  engine::TweenHandle TweenValue(float target, float duration) {
    return engine::Tween::Float([this] { return value; }, [this](float v) { value = v; }, target,
                                duration)
        .SetEase(engine::Ease::Linear);
  }

  void Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) rt.RunFrame(seconds);
  }
};
