#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <set>
#include <string>

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

// Input as the frame sees it. Positions are in interface reference pixels (1280×720, origin top
// left).
struct InputState {
  bool pointerDown = false;  // primary pointer (mouse button or first touch) held
  bool scriptedPointerDown = false;  // held by the automation driver; a window adds its own input
  bool pointerPressedThisFrame = false;
  bool pointerReleasedThisFrame = false;
  glm::vec2 pointerPosition{0.0f};
  glm::vec2 pointerDelta{0.0f};    // movement since the last frame while held (look by dragging)
  std::set<std::string> keysHeld;  // SDL key names, lower case: "w", "left", "space"
  std::string textEntered;         // text typed this frame
  glm::vec2 moveStick{0.0f};       // on-screen stick or keys: x right, y forward, each -1..1
  glm::vec3 vehicleInput{0.0f};    // throttle, brake, steering (-1..1)
  CursorLockMode cursorLock = CursorLockMode::None;
};

// Read access for components.
class Input {
 public:
  static const InputState& state();
  static InputState& mutableState();
  static bool GetPointerHeld() { return state().pointerDown; }
  static bool GetKey(const std::string& key) { return state().keysHeld.count(key) > 0; }
};

class Cursor {
 public:
  static CursorLockMode lockState() { return Input::state().cursorLock; }
  static void setLockState(CursorLockMode mode) { Input::mutableState().cursorLock = mode; }
};

}  // namespace engine
