#pragma once

namespace game {

class UIManager;

// The back key during a level, as on a phone: closes the rate-us, hint or pause panel on top,
// leaves a finished level (win or fail panel) for the main menu, and pauses a running level.
// Nothing happens while the objective or continue panel waits for an answer of its own.
void LevelBack(UIManager& ui);

}  // namespace game
