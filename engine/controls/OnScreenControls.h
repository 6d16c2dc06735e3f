#pragma once
#include <glm/glm.hpp>

namespace engine {

class GameObject;
class TouchStick;
class VehicleControls;

// Builders for the on-screen controls, so that content can put them into the player's
// interface (any object under a canvas). Sizes and places are reference pixels.

struct TouchStickLook {
  glm::vec2 corner{0.0f, 1.0f};    // of the parent the pad sits in: bottom left
  glm::vec2 inset{60.0f, -60.0f};  // from that corner to the pad's matching corner
  float padSize = 220.0f;
  float knobSize = 96.0f;
  glm::vec4 padColour{1.0f, 1.0f, 1.0f, 0.35f};
  glm::vec4 knobColour{1.0f, 1.0f, 1.0f, 0.85f};
};

// A pad "MoveStick" with its knob "Knob": the knob travels up to the pad's edge.
TouchStick& AddTouchStick(GameObject& parent, const TouchStickLook& look = {});

struct VehicleControlsLook {
  float buttonSize = 130.0f;
  float margin = 50.0f;  // from the screen's lower corners, and between buttons
  glm::vec4 buttonColour{1.0f, 1.0f, 1.0f, 0.35f};
  glm::vec4 labelColour{0.1f, 0.1f, 0.1f, 1.0f};
};

// An object "VehicleControls" that fills the parent and holds the buttons "Left" and "Right"
// (lower left) and "Brake" and "Throttle" (lower right). Content shows it only while the
// vehicle's drive is on.
VehicleControls& AddVehicleControls(GameObject& parent, const VehicleControlsLook& look = {});

}  // namespace engine
