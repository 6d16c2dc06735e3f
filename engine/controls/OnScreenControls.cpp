/*
 * Assembles the walking stick and the vehicle buttons out of plain game objects, rect transforms,
 * images and widgets. Each builder creates the objects under the given parent, lays them out, then
 * wires the widgets into the controlling component and returns that component. The objects belong
 * to the scene tree, so the caller gets only a reference.
 */
#include "engine/controls/OnScreenControls.h"

#include <string>

#include "engine/controls/TouchStick.h"
#include "engine/controls/VehicleControls.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Using one corner for both anchors and the pivot makes the position an offset between matching
// corners, and makes sizeDelta the full size, since the anchors coincide.
RectTransform& Place(GameObject& object, glm::vec2 corner, glm::vec2 position, glm::vec2 size) {
  auto& rect = object.AddComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = rect.pivot = corner;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

Button& HoldButton(GameObject& parent, const std::string& name, const std::string& label,
                   glm::vec2 corner, glm::vec2 position, const VehicleControlsLook& look) {
  auto& object = GameObject::Create(name, &parent);
  Place(object, corner, position, glm::vec2(look.buttonSize));
  auto& image = object.AddComponent<Image>();
  image.color = look.buttonColour;
  auto& button = object.AddComponent<Button>();
  button.targetGraphic = &image;

  auto& caption = GameObject::Create("Label", &object);
  caption.AddComponent<RectTransform>().FillParent();
  auto& text = caption.AddComponent<Text>();
  text.text = label;
  text.fontSize = 28;
  text.alignment = TextAnchor::MiddleCenter;
  text.color = look.labelColour;
  // The caption covers the whole button, so it is kept out of pointer hits and presses reach the
  // button beneath.
  text.raycastTarget = false;
  return button;
}

}  // namespace

TouchStick& AddTouchStick(GameObject& parent, const TouchStickLook& look) {
  auto& pad = GameObject::Create("MoveStick", &parent);
  Place(pad, look.corner, look.inset, glm::vec2(look.padSize));
  auto& padImage = pad.AddComponent<Image>();
  padImage.color = look.padColour;
  // Round, and faint until a thumb is on it, so it hides little of the view.
  padImage.frame = {look.padSize * 0.5f, 4.0f, {1.0f, 1.0f, 1.0f, 0.9f}, 0.0f, true};

  auto& knob = GameObject::Create("Knob", &pad);
  // Anchored at the pad's centre, because TouchStick writes the knob's offset from that centre
  // straight into anchoredPosition.
  auto& knobRect = Place(knob, glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(look.knobSize));
  auto& knobImage = knob.AddComponent<Image>();
  knobImage.color = look.knobColour;
  knobImage.frame = {look.knobSize * 0.5f, 3.0f, {0.2f, 0.2f, 0.25f, 0.5f}, 10.0f, true};

  auto& stick = pad.AddComponent<TouchStick>();
  stick.targetGraphic = &padImage;
  stick.knob = &knobRect;
  return stick;
}

VehicleControls& AddVehicleControls(GameObject& parent, const VehicleControlsLook& look) {
  auto& root = GameObject::Create("VehicleControls", &parent);
  root.AddComponent<RectTransform>().FillParent();
  auto& controls = root.AddComponent<VehicleControls>();

  const float m = look.margin;
  // With the default look a step is 130 + 50 = 180, so Right begins 230 from the left edge, 50
  // past the end of Left.
  const float step = look.buttonSize + m;
  // A y of 1 is the bottom edge, so the offsets of -m below lift the buttons up into view.
  const glm::vec2 lowerLeft{0.0f, 1.0f}, lowerRight{1.0f, 1.0f};
  controls.left = &HoldButton(root, "Left", "<", lowerLeft, {m, -m}, look);
  controls.right = &HoldButton(root, "Right", ">", lowerLeft, {m + step, -m}, look);
  controls.brake = &HoldButton(root, "Brake", "Brake", lowerRight, {-m - step, -m}, look);
  controls.throttle = &HoldButton(root, "Throttle", "Gas", lowerRight, {-m, -m}, look);
  return controls;
}

}  // namespace engine
