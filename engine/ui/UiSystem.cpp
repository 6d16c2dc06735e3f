/*
 * Keeps the registered canvases and routes the pointer and typed text to their widgets. DrawList
 * walks each shown root canvas and lists its graphics bottom first; Raycast reads that list
 * backwards, so what is hit always agrees with what is drawn. A hit graphic leads to a selectable
 * through HandlerOf, and PointerDown, Drag and PointerUp carry one press through pressed_. Click
 * and TypeInto let code act on widgets through the same steps, after CheckReachable has agreed.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// Depth first over the active objects, parents before children, each with its placement.
template <class Visit>
void Walk(GameObject& object, const Placement& placement, Visit& visit) {
  // Visited before its children, so a parent is drawn beneath them.
  visit(object, placement);
  for (auto& child : object.children()) {
    // An inactive child takes its whole subtree out of the walk.
    if (!child->activeSelf()) continue;
    Walk(*child,
         PlaceChild(placement, child->GetComponent<RectTransform>(),
                    glm::vec2(child->transform().localScale)),
         visit);
  }
}

glm::vec4 DrawnColour(const Graphic& graphic) {
  for (auto* selectable : graphic.gameObject().GetComponents<Selectable>())
    if (selectable->targetGraphic.get() == &graphic) return graphic.color * selectable->stateTint();
  return graphic.color;
}

// The first enabled selectable on the object or above it, up to its root canvas.
Selectable* HandlerOf(const Graphic& graphic) {
  // Interactable is not tested here: a selectable that is not interactable is still returned, so
  // it stops the press from reaching one further up.
  for (GameObject* o = &graphic.gameObject(); o; o = o->parent()) {
    for (auto* selectable : o->GetComponents<Selectable>())
      if (selectable->enabled()) return selectable;
    if (RootCanvasOf(*o) && &RootCanvasOf(*o)->gameObject() == o) break;
  }
  return nullptr;
}

// Where a person would try to tap a widget: the middle first, then a grid across it.
std::vector<glm::vec2> TapPoints(const WidgetRect& rect) {
  // The grid stays inside the edges: on a widget 100 wide starting at 0, its columns are at 10,
  // 30, 50, 70 and 90.
  std::vector<glm::vec2> points{rect.center()};
  for (float fy : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
    for (float fx : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
      points.push_back(rect.min + rect.size * glm::vec2(fx, fy));
  return points;
}

}  // namespace

void UiSystem::Register(Canvas& canvas) {
  // Set even for a canvas already in the list, which is then not added twice.
  canvas.screen = screen_;
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
    canvases_.push_back(&canvas);
}

void UiSystem::SetScreen(const WidgetRect& screen) {
  screen_ = screen;
  for (Canvas* canvas : canvases_) canvas->screen = screen;
}

void UiSystem::Unregister(Canvas& canvas) {
  std::erase(canvases_, &canvas);
}

std::vector<Canvas*> UiSystem::RootCanvasesInOrder() const {
  std::vector<Canvas*> roots;
  // Nested canvases are left out because the walk of their root already covers their graphics.
  for (Canvas* canvas : canvases_)
    if (RootCanvasOf(canvas->gameObject()) == canvas && canvas->isActiveAndEnabled())
      roots.push_back(canvas);
  // Stable, so canvases with equal sortOrder keep their registration order and the later one is
  // drawn on top.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return roots;
}

std::vector<WidgetDraw> UiSystem::DrawList() const {
  std::vector<WidgetDraw> out;
  for (Canvas* canvas : RootCanvasesInOrder()) {
    auto visit = [&](GameObject& object, const Placement& placement) {
      for (auto* graphic : object.GetComponents<Graphic>())
        if (graphic->enabled())
          out.push_back({graphic, placement.screen(), DrawnColour(*graphic), canvas,
                         glm::abs(placement.scale)});
    };
    // The canvas object starts with the screen as its placement, the same start that PlacementOf
    // uses.
    Walk(canvas->gameObject(), CanvasPlacement(canvas->screen), visit);
  }
  return out;
}

Graphic* UiSystem::Raycast(glm::vec2 point) const {
  const auto drawn = DrawList();
  // The last drawn is on top, so the search runs backwards; graphics that are not raycast targets
  // are looked through.
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
    if (it->graphic->raycastTarget && it->rect.Contains(point)) return it->graphic;
  return nullptr;
}

Selectable* UiSystem::SelectableAt(glm::vec2 point) const {
  Graphic* hit = Raycast(point);
  return hit ? HandlerOf(*hit) : nullptr;
}

bool UiSystem::IsShown(const GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  Canvas* canvas = RootCanvasOf(object);
  return canvas && canvas->isActiveAndEnabled();
}

InputField* UiSystem::focusedField() const {
  InputField* field = focused_.get();
  // A field can end its edit by itself while focused_ still points to it, which counts as no
  // focus.
  return field && field->focused() ? field : nullptr;
}

// ---- the pointer ----

void UiSystem::OnInput() {
  const InputState& in = runtime_.input();
  // Done before anything else, so a field hidden since the last frame gets none of this frame's
  // text.
  if (focused_ && !focused_->isActiveAndEnabled()) DropFocus();

  // The frame of the press does not also send a drag.
  if (in.pointerPressedThisFrame)
    PointerDown(in.pointerPosition);
  else if (pressed_ && in.pointerDown)
    Drag(in.pointerPosition);
  // Not an else: a press and release within one frame both run, in that order. The second
  // condition ends a press whose release was not reported.
  if (in.pointerReleasedThisFrame || (pressed_ && !in.pointerDown)) PointerUp(in.pointerPosition);

  // Comes after the pointer, so a field focused by this frame's press receives this frame's text.
  if (!in.textEntered.empty())
    if (InputField* field = focusedField()) field->Type(in.textEntered);
  // Typing may have ended the edit, so the reference is let go.
  if (focused_ && !focused_->focused()) focused_.reset();
}

void UiSystem::InterfaceStep() {
  const glm::vec2 point = runtime_.input().pointerPosition;
  // True over any raycast-target graphic, even one with no selectable to handle it.
  pointerOverWidget_ = Raycast(point) != nullptr;
  Selectable* over = SelectableAt(point);
  if (hovered_.get() == over) return;
  if (auto* old = hovered_.get()) old->hovered_ = false;
  hovered_ = over;
  if (over) over->hovered_ = true;
}

void UiSystem::PointerDown(glm::vec2 point) {
  Graphic* hit = Raycast(point);
  // A press on a plain panel counts as captured too, although no selectable takes it.
  pressOnWidget_ = hit != nullptr;
  Selectable* target = hit ? HandlerOf(*hit) : nullptr;
  // Comes before the interactable test, so pressing empty space or a widget that is not
  // interactable also ends the edit.
  if (focused_ && focused_.get() != target) DropFocus();
  if (!target || !target->interactable) return;

  pressed_ = target;
  target->pressed_ = true;
  if (auto* field = dynamic_cast<InputField*>(target)) Focus(field);
  // The rectangle is the selectable's own, not that of the hit graphic, which may sit on a child.
  target->OnPointerDown(PointerEvent{point, PlacementOf(target->gameObject()).screen()});
}

void UiSystem::Drag(glm::vec2 point) {
  Selectable* target = pressed_.get();
  // A widget disabled during the drag gets no more drags, but stays in pressed_ until the release.
  if (!target || !target->isActiveAndEnabled() || !target->interactable) return;
  target->OnDrag(PointerEvent{point, PlacementOf(target->gameObject()).screen()});
}

void UiSystem::PointerUp(glm::vec2 point) {
  pressOnWidget_ = false;
  Selectable* target = pressed_.get();
  // Cleared before the callback, so code run by OnPointerUp finds no press in progress.
  pressed_.reset();
  if (!target) return;
  target->pressed_ = false;
  // A fresh raycast at the release point: if another widget now lies on top, this is no click. The
  // callback runs either way.
  const bool overSelf = SelectableAt(point) == target;
  target->OnPointerUp(PointerEvent{point, PlacementOf(target->gameObject()).screen()}, overSelf);
}

void UiSystem::Tap(glm::vec2 point) {
  Ref<Selectable> held = pressed_;  // a press the pointer is holding stays held
  const bool heldOnWidget = pressOnWidget_;
  PointerDown(point);
  PointerUp(point);
  pressed_ = held;
  pressOnWidget_ = heldOnWidget;
  // When the tapped selectable is the held one, PointerUp has just cleared its flag.
  if (auto* s = held.get()) s->pressed_ = true;
}

void UiSystem::Focus(InputField* field) {
  // The old field's edit ends before the new one begins; focusing the same field again does not
  // end its edit.
  if (focused_ && focused_.get() != field) DropFocus();
  focused_ = field;
  field->Focus();
}

void UiSystem::DropFocus() {
  InputField* field = focused_.get();
  // Cleared before EndEdit, so code run from there already sees no focused field.
  focused_.reset();
  if (field) field->EndEdit();
}

// ---- the driver's path ----

UiResult UiSystem::CheckReachable(const Selectable& selectable, const char* kind) const {
  const GameObject& object = selectable.gameObject();
  const std::string& name = object.name;
  // The first failing test gives the reason, so an inactive object is reported as such even if it
  // also lacks a canvas.
  if (!object.activeInHierarchy()) return UiResult::Fail("object " + name + " is inactive");
  if (!selectable.enabled())
    return UiResult::Fail(std::string("the ") + kind + " on " + name + " is disabled");
  Canvas* canvas = RootCanvasOf(object);
  if (!canvas) return UiResult::Fail("object " + name + " is not under a canvas");
  if (!canvas->isActiveAndEnabled())
    return UiResult::Fail("the canvas " + canvas->gameObject().name + " of " + name + " is hidden");
  if (!selectable.interactable)
    return UiResult::Fail(std::string(kind) + " " + name + " is not interactable");
  return {};
}

UiResult UiSystem::Click(Button& button) {
  if (auto refused = CheckReachable(button, "button"); !refused) return refused;
  const std::string& name = button.gameObject().name;
  const WidgetRect rect = PlacementOf(button.gameObject()).screen();
  if (rect.empty()) return UiResult::Fail("button " + name + " has no size on screen");
  for (glm::vec2 point : TapPoints(rect)) {
    // The point must lead a real press to this button, so a partly covered one is tapped at the
    // first exposed point.
    if (SelectableAt(point) != &button) continue;
    Tap(point);
    return {};
  }
  // Reached when none of the points worked; whatever is on top at the middle is named as the
  // cover.
  if (Graphic* top = Raycast(rect.center()))
    return UiResult::Fail("button " + name + " is covered by " + top->gameObject().name);
  return UiResult::Fail("button " + name + " has no raycast-target graphic to tap");
}

UiResult UiSystem::TypeInto(InputField& field, std::string_view text) {
  if (auto refused = CheckReachable(field, "input field"); !refused) return refused;
  // No raycast is made, unlike in Click: the field is focused directly, which ends the edit of
  // another field.
  Focus(&field);
  field.Type(text);
  if (!field.focused()) focused_.reset();
  return {};
}

}  // namespace engine
