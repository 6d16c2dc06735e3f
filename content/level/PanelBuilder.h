#pragma once
#include <cstddef>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "content/level/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// Panels as the game's interface opens them: a full-screen panel object whose first child, named
// "Body", is grown from scale 0 to 1 to open the panel; the body's own children are the panel's
// buttons and decorations, and components address them by index. So the order of `children`
// below IS the index each one gets. An open panel's shade covers the whole screen and takes every
// tap that misses its buttons, so build panels after what they open over (a rate-us panel after
// the win panel it opens on).
//
//   // Pause: 0 an inner frame grown in a second stage, 1..3 buttons shown once it is open.
//   content::level::Panel pause = content::level::MakePanel(canvas, "PausePanel", {
//       content::level::Decoration("Frame", {0.3f, 0.5f, 0.3f, 1.0f}, {{0, 0}, {520, 300}}),
//       content::level::ButtonChild("ClosePausePanel", "Resume", {{0, -80}}),
//       content::level::ButtonChild("Restart", "Restart", {{0, 0}}),
//       content::level::ButtonChild("MainMenu", "Menu", {{0, 80}}),
//   });
//   pause.button(1).onClick.AddListener([&ui] { ui.ClosePausePanel(); });
//   ui.PausePanel = pause.root;

namespace content::level {

// One child of a panel's body.
struct PanelChild {
  enum class Kind { Button, Image, Text, Title };
  Kind kind = Kind::Button;
  std::string name;
  std::string label;  // a button's caption, a text's string
  Box box;
  glm::vec4 colour{1.0f};
  bool active = false;  // buttons shown when the panel has opened start hidden
  float scale = 1.0f;   // parts grown in by the opening start at 0
};

// A button that the panel shows once it has opened: hidden at first, at full scale.
PanelChild ButtonChild(const std::string& name, const std::string& label, Box box = {});
// A button that the panel grows in (from scale 0) and that is never hidden.
PanelChild GrownButtonChild(const std::string& name, const std::string& label, Box box = {});
// An image that the opening grows in: shown, at scale 0.
PanelChild Decoration(const std::string& name, glm::vec4 colour, Box box = {});
// A text shown with the body, at full scale.
PanelChild TextChild(const std::string& name, const std::string& text, Box box = {});
// The panel's title: a text shown with the body, large and in the frame's brown.
PanelChild TitleChild(const std::string& name, const std::string& text, Box box = {});
// An image shown with the body, at full scale (pictures, frames).
PanelChild ImageChild(const std::string& name, glm::vec4 colour, Box box = {});

struct PanelLook {
  bool active = false;                          // panels start closed (inactive)
  glm::vec4 backdrop{0.0f, 0.0f, 0.0f, 0.55f};  // full-screen shade; it also takes the pointer
  glm::vec4 bodyColour{0.99f, 0.94f, 0.8f, 1.0f};
  Box body{{0.0f, 0.0f}, {720.0f, 480.0f}};
  // A wooden frame with rounded corners, floating over the game on a soft shadow.
  engine::ImageFrame bodyFrame{28.0f, 9.0f, {0.6f, 0.38f, 0.2f, 1.0f}, 34.0f};
};

// The objects of a built panel. Every pointer stays valid for as long as the scene holds them.
struct Panel {
  engine::GameObject* root = nullptr;
  engine::GameObject* body = nullptr;

  // The body's child at `index`; throws std::out_of_range when there is none.
  engine::GameObject& child(size_t index) const;
  // The button on the body's child at `index`; throws std::logic_error when it is not a button.
  engine::Button& button(size_t index) const;
};

// Builds the panel under `parent` (a canvas or a widget): the panel object fills its parent,
// its "Body" sits at scale 0, and the children follow in order.
Panel MakePanel(engine::GameObject& parent, const std::string& name,
                const std::vector<PanelChild>& children, PanelLook look = {});

}  // namespace content::level
