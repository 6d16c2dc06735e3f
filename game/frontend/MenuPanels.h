#pragma once
#include <cstddef>
#include <functional>
#include <initializer_list>

#include "engine/core/GameObject.h"
#include "game/level/PanelMotion.h"

// The menus' panels: a panel object with its box as child 0, grown with a bounce to open it and
// shrunk to close it. Missing parts are skipped, as in the level's panels.
namespace game::menu {

engine::GameObject* BoxChild(engine::GameObject* panel, size_t index);

// Scales the panel's box; `then` runs when it is done.
void ScaleBox(engine::GameObject* panel, panel::Motion motion, std::function<void()> then = {});

// Activates the panel and grows its box to 1 (OutBounce, game time); then `opened`.
void Open(engine::GameObject* panel, float seconds, std::function<void()> opened);
// Shrinks the box to 0 (InBounce, game time); then deactivates the panel.
void Close(engine::GameObject* panel, float seconds);

// Shows (or hides) the box's children and the panel's own children at those indices.
void ShowAll(engine::GameObject* panel, std::initializer_list<size_t> boxChildren,
             std::initializer_list<size_t> panelChildren);
void HideAll(engine::GameObject* panel, std::initializer_list<size_t> boxChildren,
             std::initializer_list<size_t> panelChildren);

bool IsOpen(const engine::GameObject* panel);

}  // namespace game::menu
