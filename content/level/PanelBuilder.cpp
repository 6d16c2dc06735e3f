/*
 * Turns a list of child descriptions into a panel: a shaded full-screen root, a "Body" image under
 * it and the parts under the body. The small functions for buttons, texts and images only fill in
 * a description, and nothing enters the scene until MakePanel hands each one to MakeChild. List
 * order becomes child order, which Panel's child and button lookups then use as the index. The
 * scene holds the objects, and Panel keeps plain pointers to them.
 */
#include "content/level/PanelBuilder.h"

#include <stdexcept>

namespace content::level {
namespace {

constexpr int kTitleSize = 40;
constexpr glm::vec4 kTitleColour{0.45f, 0.24f, 0.08f, 1.0f};

// Each kind sets `object` in its own case, so a new Kind needs a case here or the lines after the
// switch would follow a null pointer.
engine::GameObject& MakeChild(engine::GameObject& body, const PanelChild& spec) {
  engine::GameObject* object = nullptr;
  switch (spec.kind) {
    case PanelChild::Kind::Button:
      object = &MakeButton(body, spec.name, spec.label, spec.box).gameObject();
      break;
    case PanelChild::Kind::Image:
      object = &MakeImage(body, spec.name, spec.colour, spec.box).gameObject();
      break;
    case PanelChild::Kind::Text:
      object = &MakeText(body, spec.name, spec.label, spec.box).gameObject();
      break;
    case PanelChild::Kind::Title:
      object =
          &MakeText(body, spec.name, spec.label, spec.box, kTitleSize, kTitleColour).gameObject();
      break;
  }
  // Applied to every kind after the widget is made, so the description's scale and switch have the
  // last word.
  object->transform().localScale = glm::vec3(spec.scale);
  object->SetActive(spec.active);
  return *object;
}

}  // namespace

// The white is a filler: MakeChild reads the colour only for images, and the button keeps
// MakeButton's default face.
PanelChild ButtonChild(const std::string& name, const std::string& label, Box box) {
  return {PanelChild::Kind::Button, name, label, box, glm::vec4(1.0f), false, 1.0f};
}

PanelChild GrownButtonChild(const std::string& name, const std::string& label, Box box) {
  return {PanelChild::Kind::Button, name, label, box, glm::vec4(1.0f), true, 0.0f};
}

PanelChild Decoration(const std::string& name, glm::vec4 colour, Box box) {
  return {PanelChild::Kind::Image, name, "", box, colour, true, 0.0f};
}

PanelChild TextChild(const std::string& name, const std::string& text, Box box) {
  return {PanelChild::Kind::Text, name, text, box, glm::vec4(1.0f), true, 1.0f};
}

PanelChild TitleChild(const std::string& name, const std::string& text, Box box) {
  return {PanelChild::Kind::Title, name, text, box, glm::vec4(1.0f), true, 1.0f};
}

PanelChild ImageChild(const std::string& name, glm::vec4 colour, Box box) {
  return {PanelChild::Kind::Image, name, "", box, colour, true, 1.0f};
}

// A Panel that was never built has a null body and is treated like a missing index, with "?"
// standing for its name in the message.
engine::GameObject& Panel::child(size_t index) const {
  engine::GameObject* found = body ? body->child(index) : nullptr;
  if (!found)
    throw std::out_of_range("panel " + (root ? root->name : std::string("?")) +
                            " has no body child " + std::to_string(index));
  return *found;
}

// Goes through child first, so a bad index throws out_of_range before the button check can throw
// logic_error.
engine::Button& Panel::button(size_t index) const {
  engine::GameObject& object = child(index);
  auto* found = object.GetComponent<engine::Button>();
  if (!found) throw std::logic_error("panel child " + object.name + " is not a button");
  return *found;
}

Panel MakePanel(engine::GameObject& parent, const std::string& name,
                const std::vector<PanelChild>& children, PanelLook look) {
  engine::GameObject& root = MakeFullScreen(parent, name);
  // The shade is an image on the root itself, not a child, which leaves index 0 under the root
  // free for the body.
  auto& shade = root.AddComponent<engine::Image>();
  shade.color = look.backdrop;

  engine::Image& bodyImage = MakeImage(root, "Body", look.bodyColour, look.body);
  bodyImage.frame = look.bodyFrame;
  engine::GameObject& body = bodyImage.gameObject();
  // Scale is inherited, so a closed body shrinks all its parts to nothing, even those whose own
  // scale is 1. Growing this one value brings them up together.
  body.transform().localScale = glm::vec3(0.0f);
  for (const PanelChild& spec : children) MakeChild(body, spec);

  root.SetActive(look.active);
  return Panel{&root, &body};
}

}  // namespace content::level
