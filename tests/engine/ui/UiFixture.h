/*
 * Gives the UI tests a running scene with a canvas, helpers that build widgets and buttons, and
 * helpers that play pointer input. The pointer helpers write the input state and then run one
 * frame, so their effects can be checked as soon as they return.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

// A live scene with one canvas; widgets are placed by their top-left corner and size.
struct UiFixture : ::testing::Test {
  engine::Runtime rt;
  // Not owned: the runtime holds the scene, and the scene holds the canvas object.
  engine::Scene* scene = nullptr;
  engine::GameObject* canvas = nullptr;

  void SetUp() override {
    auto s = std::make_unique<engine::Scene>("Fixture");
    scene = s.get();
    canvas = &s->Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // The raw pointers are taken before this move, which leaves the local pointer empty.
    rt.SetActiveScene(std::move(s));
  }

  engine::UiSystem& ui() { return rt.service<engine::UiSystem>(); }

  engine::GameObject& Widget(const std::string& name, engine::GameObject* parent, glm::vec2 topLeft,
                             glm::vec2 size) {
    // A null parent means the fixture's canvas.
    auto& o = engine::GameObject::Create(name, parent ? parent : canvas);
    auto& rect = o.AddComponent<engine::RectTransform>();
    // Both anchors and the pivot sit at the top left, so the anchored position is the corner's
    // offset from the parent's corner, y down.
    rect.anchorMin = rect.anchorMax = glm::vec2(0.0f);
    rect.pivot = glm::vec2(0.0f);
    rect.anchoredPosition = topLeft;
    rect.sizeDelta = size;
    return o;
  }

  // An image with a button on it, counting its clicks.
  engine::Button& MakeButton(const std::string& name, engine::GameObject* parent, glm::vec2 topLeft,
                             glm::vec2 size, int* clicks) {
    auto& o = Widget(name, parent, topLeft, size);
    auto& image = o.AddComponent<engine::Image>();
    auto& button = o.AddComponent<engine::Button>();
    button.targetGraphic = &image;
    // The counter is captured by pointer and must outlive the button's last click.
    if (clicks) button.onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }

  void PressAt(glm::vec2 p) {
    auto& in = rt.input();
    in.pointerPosition = p;
    // Stays set until ReleaseAt, so MoveTo in between acts as a drag.
    in.pointerDown = true;
    in.pointerPressedThisFrame = true;
    rt.RunFrame();
  }
  void MoveTo(glm::vec2 p) {
    rt.input().pointerPosition = p;
    rt.RunFrame();
  }
  void ReleaseAt(glm::vec2 p) {
    auto& in = rt.input();
    in.pointerPosition = p;
    in.pointerDown = false;
    in.pointerReleasedThisFrame = true;
    rt.RunFrame();
  }
  void TapAt(glm::vec2 p) {
    PressAt(p);
    ReleaseAt(p);
  }
};
