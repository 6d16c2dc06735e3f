#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/MarkerScript.h"
#include "game/level/UIManager.h"

// The player's interface while a level runs: a canvas "PlayerCanvas" (inactive until the level
// starts) holding "PlayerPanel" with the mission objective line "MissionObjective", the countdown
// "TimerText", the pause button "OpenPausePanel", the crosshair "CrossHair", the hint button
// "MainHintBtn" with its two looks "OnHintButton" and "OffHintButton", the wake-the-children
// button "WakeUpKidsBtn" (both hidden until their level shows them) and the walking stick.
namespace content::gameplay {

struct PlayerInterface {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* panel = nullptr;
  engine::Text* missionObjective = nullptr;
  engine::Text* timerText = nullptr;
  engine::Image* crossHair = nullptr;
  engine::Button* mainHintBtn = nullptr;
  engine::GameObject* onHintButton = nullptr;
  engine::GameObject* offHintButton = nullptr;
  engine::Button* wakeUpKidsBtn = nullptr;
};

PlayerInterface BuildPlayerInterface(engine::Scene& scene, game::UIManager& ui,
                                     game::MarkerScript& marker);

}  // namespace content::gameplay
