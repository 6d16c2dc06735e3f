/*
 * Gives the menus their opening and closing motion by passing a panel's box to the level's panel
 * helpers. Open activates the panel before scaling, while Close deactivates it only in the tween's
 * callback, so the shrinking stays visible.
 */
#include "game/frontend/MenuPanels.h"

#include "engine/core/Ref.h"

namespace game::menu {
namespace {
void SetAll(engine::GameObject* panel, std::initializer_list<size_t> boxChildren,
            std::initializer_list<size_t> panelChildren, bool active) {
  for (size_t index : boxChildren) panel::SetActive(BoxChild(panel, index), active);
  // These indices count the panel's own children, where 0 is the box itself. The panel is used
  // directly here, so null has to be caught before child is called.
  for (size_t index : panelChildren)
    panel::SetActive(panel ? panel->child(index) : nullptr, active);
}
}  // namespace

engine::GameObject* BoxChild(engine::GameObject* panel, size_t index) {
  return panel::BodyChild(panel, index);
}

void ScaleBox(engine::GameObject* panel, panel::Motion motion, std::function<void()> then) {
  panel::ScaleTo(panel::Body(panel), motion, std::move(then));
}

void Open(engine::GameObject* panel, float seconds, std::function<void()> opened) {
  if (!panel) return;
  panel->SetActive(true);
  ScaleBox(panel, {1.0f, seconds, engine::Ease::OutBounce}, std::move(opened));
}

void Close(engine::GameObject* panel, float seconds) {
  if (!panel) return;
  // The callback holds a Ref, not the raw pointer, because it runs only after the given seconds
  // and the panel may be gone by then.
  ScaleBox(
      panel, {0.0f, seconds, engine::Ease::InBounce},
      [panel = engine::Ref<engine::GameObject>(panel)] { panel::SetActive(panel.get(), false); });
}

void ShowAll(engine::GameObject* panel, std::initializer_list<size_t> boxChildren,
             std::initializer_list<size_t> panelChildren) {
  SetAll(panel, boxChildren, panelChildren, true);
}

void HideAll(engine::GameObject* panel, std::initializer_list<size_t> boxChildren,
             std::initializer_list<size_t> panelChildren) {
  SetAll(panel, boxChildren, panelChildren, false);
}

bool IsOpen(const engine::GameObject* panel) {
  return panel && panel->activeSelf();
}

}  // namespace game::menu
