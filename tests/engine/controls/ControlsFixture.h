/*
 * Builds a small scene and plays the part of the pointer, so tests can run the real runtime frame
 * by frame and read what comes out. Ground, Player, Canvas and MakeButton add objects to a scene
 * the runtime does not own yet; GoLive hands it over and runs a first frame. After that, PressAt,
 * DragBy and Release write the runtime's input state and run one frame apiece. Canvas has to be
 * called before MakeButton, which parents its object to the canvas pointer.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/controls/FirstPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

// A fixture scene built before it goes live: ground whose top is y = 0, an optional player
// (capsule standing on the ground, camera child at eye height) and a canvas for widgets.
class ControlsFixture : public ::testing::Test {
 protected:
  engine::Runtime rt;
  std::unique_ptr<engine::Scene> pending = std::make_unique<engine::Scene>("Fixture");
  // Taken before GoLive gives the scene away: moving a unique_ptr changes the owner, not the
  // address of the scene.
  engine::Scene* scene = pending.get();
  engine::GameObject* canvas = nullptr;
  engine::GameObject* player = nullptr;
  engine::GameObject* eye = nullptr;
  engine::FirstPersonController* fps = nullptr;

  void Ground() {
    auto& ground = scene->Create("Ground");
    // A box 1 high centred at -0.5 reaches up to -0.5 + 0.5 = 0.
    ground.transform().localPosition = {0, -0.5f, 0};
    ground.AddComponent<engine::BoxCollider>().size = {400, 1, 400};
  }

  void Player(float yawDegrees = 0.0f) {
    player = &scene->Create("Player");
    player->tag = "Player";
    // The resting height of the player's origin is 1, so it starts 0.02 above the ground and has
    // to settle first.
    player->transform().localPosition = {0, 1.0f + 0.02f, 0};
    player->transform().localRotation =
        glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    player->AddComponent<engine::CharacterController>();
    eye = &scene->Create("Eye", player);
    eye->transform().localPosition = {0, 0.7f, 0};
    fps = &player->AddComponent<engine::FirstPersonController>();
    fps->cameraPivot = eye;
  }

  void Canvas() {
    canvas = &scene->Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  // Goes live and runs one frame, so that every component has started.
  void GoLive() {
    rt.SetActiveScene(std::move(pending));
    rt.RunFrame();
  }

  engine::UiSystem& ui() { return rt.service<engine::UiSystem>(); }

  engine::Button& MakeButton(const std::string& name, glm::vec2 topLeft, glm::vec2 size) {
    auto& o = scene->Create(name, canvas);
    auto& rect = o.AddComponent<engine::RectTransform>();
    // With anchors and pivot at zero the position is the widget's top-left corner: {1000, 500}
    // with size {150, 150} puts the centre at (1075, 575).
    rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.0f);
    rect.anchoredPosition = topLeft;
    rect.sizeDelta = size;
    auto& image = o.AddComponent<engine::Image>();
    auto& button = o.AddComponent<engine::Button>();
    button.targetGraphic = &image;
    return button;
  }

  void RunSeconds(double seconds) {
    // Frames last 1/60 s, and the added 0.5 rounds to the nearest frame instead of cutting down.
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) rt.RunFrame();
  }

  // The pointer, as a window reports it.
  void PressAt(glm::vec2 p) {
    auto& in = rt.input();
    in.pointerPosition = p;
    in.pointerDown = true;
    in.pointerPressedThisFrame = true;
    rt.RunFrame();
  }
  void DragBy(glm::vec2 delta) {
    auto& in = rt.input();
    in.pointerPosition += delta;
    in.pointerDelta = delta;
    rt.RunFrame();
  }
  void Release() {
    auto& in = rt.input();
    in.pointerDown = false;
    in.pointerReleasedThisFrame = true;
    rt.RunFrame();
  }

  glm::vec3 Horizontal(glm::vec3 v) const { return {v.x, 0.0f, v.z}; }
  float Yaw(const engine::GameObject& o) const {
    // Measured from +z towards +x, so a forward of (1, 0, 0) gives 90. The range is -180 to 180,
    // and a half turn may come out with either sign.
    const glm::vec3 f = o.transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
  }
};
