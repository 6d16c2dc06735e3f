#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/player/PlayerManager.h"

// The player's action buttons on "PlayerPanel", each hidden until its moment: "GrabButton" in the
// bottom right corner, and above it, in one place (only one shows at a time), the tool buttons
// "SpannerBtn", "WhistleBtn", "ThrowStickBtn" and the errands' own buttons.
namespace content::gameplay {

void BuildToolButtons(engine::GameObject& panel, game::PlayerManager& player);

// A hidden action button in the errands' place, for a zone's handler.
engine::Button& ActionButton(engine::GameObject& panel, const std::string& name,
                             const std::string& label, std::function<void()> press);

}  // namespace content::gameplay
