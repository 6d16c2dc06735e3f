#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/core/GameData.h"
#include "game/level/UIManager.h"

// The panels over a running level, built into `canvas` and handed to the in-level panels `ui`:
// "ObjectivePanel" (with the typewriter), "PausePanel", "WinPanel", "FailedPanel",
// "ContinuePanel", "HintPanel" and "RateUsPanel". Each is inactive, with its "Body" at scale 0
// and the buttons that an opening shows hidden; buttons are named after their handlers.
//
// Body children by index, as the panels' code addresses them:
//   ObjectivePanel: 0 ObjectiveText, 1 OkButton
//   PausePanel:     0 Frame (grown in second), 1 ClosePausePanel, 2 Restart, 3 MainMenu
//   WinPanel:       0 nextlvl, 1 Restart, 2 MainMenu, 3 Stars (grown to 0.65 in second)
//   FailedPanel:    0 Restart, 1 MainMenu, 2 Badge (grown to 0.65 in second)
//   ContinuePanel:  0 WatchVideo, 1 CancelWatchVideo
//   HintPanel:      0 HintImages (hidden until unlocked), 1 CoinsBtn, 2 WatchideoBtn, 3 BackBtn
//   RateUsPanel:    0 stars, 1 RateusNowBtn, 2 MaybLAterBtn, 3 BackBtn
namespace content::gameplay {

void BuildLevelPanels(engine::GameObject& canvas, game::UIManager& ui,
                      const std::shared_ptr<game::GameData>& record,
                      std::vector<std::string> descriptions,
                      std::vector<std::shared_ptr<const engine::Sprite>> hintPictures);

}  // namespace content::gameplay
