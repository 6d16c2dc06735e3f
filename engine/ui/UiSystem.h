#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/ui/WidgetRect.h"

namespace engine {

class Runtime;
class GameObject;
class Canvas;
class Graphic;
class Selectable;
class Button;
class InputField;

// One graphic to draw: where, and in which colour (its own times its selectable's state tint).
struct WidgetDraw {
  Graphic* graphic = nullptr;
  WidgetRect rect;
  glm::vec4 colour{1.0f};
  const Canvas* canvas = nullptr;
  glm::vec2 scale{1.0f};  // of the widget and its parents: rect is its laid-out size times this
};

// What a driver action came to: ok, or why it was refused.
struct UiResult {
  bool ok = true;
  std::string error;
  explicit operator bool() const { return ok; }
  static UiResult Fail(std::string why) { return UiResult{false, std::move(why)}; }
};

// The widget trees of the canvases and the pointer. On input: a press goes to the selectable
// under the top-most raycast-target graphic (canvases by sort order, later siblings over earlier
// ones); a release over the same selectable clicks it; a held press drags a slider; a press
// focuses an input field (and a press elsewhere ends its edit); the frame's typed text goes to
// the focused field.
class UiSystem : public System {
 public:
  explicit UiSystem(Runtime& runtime) : runtime_(runtime) {}

  void OnInput() override;
  void InterfaceStep() override;

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  // The window in reference pixels, given to every canvas (the reference screen until told).
  void SetScreen(const WidgetRect& screen);
  const WidgetRect& screen() const { return screen_; }

  // Every shown graphic, bottom first: the order to draw them in.
  std::vector<WidgetDraw> DrawList() const;
  // The top-most shown raycast-target graphic under the point, or nullptr.
  Graphic* Raycast(glm::vec2 point) const;
  // The selectable that a press at the point goes to, or nullptr.
  Selectable* SelectableAt(glm::vec2 point) const;
  // Active in the hierarchy under an active and enabled root canvas.
  static bool IsShown(const GameObject& object);

  // A tap on the button, as the pointer would make it; refused (with the reason) when the
  // button is hidden, not interactable, has no size on screen or is covered everywhere.
  UiResult Click(Button& button);
  // Focuses the field and types the text into it at the caret, as the keyboard would.
  UiResult TypeInto(InputField& field, std::string_view text);

  InputField* focusedField() const;
  bool pointerOverWidget() const { return pointerOverWidget_; }
  // The press being held began on a widget (so it is not, say, a look-around drag).
  bool pointerCaptured() const { return pressOnWidget_; }

 private:
  std::vector<Canvas*> RootCanvasesInOrder() const;
  void PointerDown(glm::vec2 point);
  void Drag(glm::vec2 point);
  void PointerUp(glm::vec2 point);
  void Tap(glm::vec2 point);
  void Focus(InputField* field);
  void DropFocus();
  UiResult CheckReachable(const Selectable& selectable, const char* kind) const;

  Runtime& runtime_;
  std::vector<Canvas*> canvases_;  // in the order they were enabled
  WidgetRect screen_{{0.0f, 0.0f}, kReferenceScreen};
  Ref<Selectable> pressed_;
  Ref<Selectable> hovered_;
  Ref<InputField> focused_;
  bool pressOnWidget_ = false;
  bool pointerOverWidget_ = false;
};

}  // namespace engine
