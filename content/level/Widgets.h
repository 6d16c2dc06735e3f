#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

// Interface widgets for scene builders and test fixtures. Sizes and offsets are in the interface's
// reference pixels (the 1280×720 screen, y down). Every widget is an object with a RectTransform;
// its name is the name the driver and the tests find it by (see ARCHITECTURE.md, Content).
// Later siblings draw over earlier ones and take the pointer first.
//
//   engine::GameObject& canvas = content::level::MakeCanvas(scene, "GameCanvas");
//   engine::Text& timer = content::level::MakeText(canvas, "TimerText", "00:00",
//                                                  {{0, -320}, {200, 60}});
//   content::level::MakeButton(canvas, "OpenPausePanel", "||", {{580, -300}},
//                              [&ui] { ui.OpenPausePanel(); });

namespace content::level {

// Where a widget sits in its parent: its centre at `offset` from the parent's `anchor` point
// ((0, 0) the top-left corner, (0.5, 0.5) the middle, (1, 1) the bottom-right).
struct Box {
  glm::vec2 offset{0.0f};
  glm::vec2 size{160.0f, 60.0f};
  glm::vec2 anchor{0.5f};
};

// The two kinds of button: the one thing a screen asks the player for, and the rest.
inline constexpr glm::vec4 kMainActionColour{0.33f, 0.72f, 0.25f, 1.0f};
inline constexpr glm::vec4 kOtherActionColour{0.3f, 0.6f, 0.9f, 1.0f};
inline constexpr glm::vec4 kActionLabelColour{1.0f, 1.0f, 1.0f, 1.0f};

// Gives a built button the look of its kind: its face colour and a light, rimmed label.
void MarkAsMainAction(engine::Button& button);
void MarkAsOtherAction(engine::Button& button);

// A root object with a Canvas: it stands for the whole screen.
engine::GameObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortOrder = 0);

// An empty widget in the box; MakeFullScreen's covers its whole parent instead.
engine::GameObject& MakeWidget(engine::GameObject& parent, const std::string& name, Box box);
engine::GameObject& MakeFullScreen(engine::GameObject& parent, const std::string& name);

// A text widget (not a pointer target, so it never swallows a tap meant for a button below it).
engine::Text& MakeText(engine::GameObject& parent, const std::string& name, const std::string& text,
                       Box box, int fontSize = 28, glm::vec4 colour = {0.1f, 0.1f, 0.1f, 1.0f});

// An image widget: a sprite tinted by `colour`, or a plain quad of that colour without one.
engine::Image& MakeImage(engine::GameObject& parent, const std::string& name, glm::vec4 colour,
                         Box box, std::shared_ptr<const engine::Sprite> sprite = nullptr);

// A button: an image that takes the pointer, a label as its child "Label" (when not empty) and,
// when given, `onClick` as its first click listener. More listeners may be added later.
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name,
                           const std::string& label, Box box, std::function<void()> onClick = {},
                           glm::vec4 colour = {0.95f, 0.75f, 0.2f, 1.0f});

}  // namespace content::level
