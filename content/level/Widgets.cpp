/*
 * Builds interface widgets out of scene objects, each function adding one layer to a simpler one.
 * MakeWidget places an object in its parent, MakeText and MakeImage put a graphic on it, and
 * MakeButton combines an image, a click target and an optional caption. Parents are given by
 * reference and new objects are created in the parent's scene, so what comes back are references
 * to things the scene holds. The two marking functions recolour a finished button and rely on the
 * "Label" name that MakeButton gives its caption.
 */
#include "content/level/Widgets.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace content::level {

engine::GameObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortOrder) {
  engine::GameObject& canvas = scene.Create(name);
  canvas.AddComponent<engine::Canvas>().sortOrder = sortOrder;
  return canvas;
}

// Equal anchors make a single point, so sizeDelta is the widget's full size, and the middle pivot
// makes the offset point to its centre. In a 1280×720 parent, offset (0, -320) and size (200, 60)
// with the default anchor give a centre at (640, 40), spanning x 540 to 740 and y 10 to 70.
engine::GameObject& MakeWidget(engine::GameObject& parent, const std::string& name, Box box) {
  engine::GameObject& widget = parent.scene().Create(name, &parent);
  auto& rect = widget.AddComponent<engine::RectTransform>();
  rect.anchorMin = rect.anchorMax = box.anchor;
  rect.pivot = glm::vec2(0.5f);
  rect.anchoredPosition = box.offset;
  rect.sizeDelta = box.size;
  return widget;
}

engine::GameObject& MakeFullScreen(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& widget = parent.scene().Create(name, &parent);
  widget.AddComponent<engine::RectTransform>().FillParent();
  return widget;
}

engine::Text& MakeText(engine::GameObject& parent, const std::string& name, const std::string& text,
                       Box box, int fontSize, glm::vec4 colour) {
  auto& widget = MakeWidget(parent, name, box).AddComponent<engine::Text>();
  widget.text = text;
  widget.fontSize = fontSize;
  widget.color = colour;
  widget.alignment = engine::TextAnchor::MiddleCenter;
  widget.raycastTarget = false;
  return widget;
}

engine::Image& MakeImage(engine::GameObject& parent, const std::string& name, glm::vec4 colour,
                         Box box, std::shared_ptr<const engine::Sprite> sprite) {
  auto& image = MakeWidget(parent, name, box).AddComponent<engine::Image>();
  image.color = colour;
  image.sprite = std::move(sprite);
  return image;
}

engine::Button& MakeButton(engine::GameObject& parent, const std::string& name,
                           const std::string& label, Box box, std::function<void()> onClick,
                           glm::vec4 colour) {
  engine::Image& face = MakeImage(parent, name, colour, box);
  engine::GameObject& object = face.gameObject();
  auto& button = object.AddComponent<engine::Button>();
  // Recolour reaches the face through this link.
  button.targetGraphic = &face;
  if (!label.empty()) {
    engine::GameObject& caption = MakeFullScreen(object, "Label");
    auto& text = caption.AddComponent<engine::Text>();
    text.text = label;
    // The caption follows the button's height, with the fraction dropped: a box 50 high gives
    // 22.5, so size 22.
    text.fontSize = static_cast<int>(box.size.y * 0.45f);
    text.alignment = engine::TextAnchor::MiddleCenter;
    // The caption covers the whole face and is drawn over it, so as a pointer target it would take
    // the taps meant for the button.
    text.raycastTarget = false;
  }
  // An empty function must not become a listener, since calling one throws std::bad_function_call.
  if (onClick) button.onClick.AddListener(std::move(onClick));
  return button;
}

namespace {

// Both parts are optional: a target that is not an image keeps its colour, and a button made with
// an empty label has no "Label" child to recolour.
void Recolour(engine::Button& button, glm::vec4 face) {
  if (auto* image = dynamic_cast<engine::Image*>(button.targetGraphic.get())) image->color = face;
  if (engine::GameObject* label = button.gameObject().FindChild("Label"))
    if (auto* text = label->GetComponent<engine::Text>()) text->color = kActionLabelColour;
}

}  // namespace

// Only colours are set, so a button may be marked again later and the last call wins.
void MarkAsMainAction(engine::Button& button) {
  Recolour(button, kMainActionColour);
}

void MarkAsOtherAction(engine::Button& button) {
  Recolour(button, kOtherActionColour);
}

}  // namespace content::level
