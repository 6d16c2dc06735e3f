#pragma once
#include "engine/core/GameObject.h"
#include "game/player/PlayerManager.h"

// The tools the player holds in view, children of the player's camera, each inactive until a
// level's pickup equips it: "BroomFPS" (its sweeping zone and dust), "ShowelFPS" (child 0 the food
// on its blade; its loading zone), "StickFPS" (a held body, tagged "Stick"), "SpannerFPS",
// "BucketFPS" (the egg basket, children 0 to 2 the eggs in it) and "CropsCutterFPS" (the sickle
// and its cutting zone). The working zones reach the ground just in front of the player; tools
// are on the layer "Ignore Raycast", so the view's ray looks past them.
namespace content::gameplay {

void BuildPlayerTools(engine::GameObject& camera, game::PlayerManager& player);

}  // namespace content::gameplay
