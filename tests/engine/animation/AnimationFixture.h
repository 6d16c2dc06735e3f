#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

// A live fixture scene; objects are made in it with GameObject::Create.
struct AnimationFixture : ::testing::Test {
  engine::Runtime rt;

  void SetUp() override { rt.SetActiveScene(std::make_unique<engine::Scene>("Fixture")); }

  void Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) rt.RunFrame(seconds);
  }
};
