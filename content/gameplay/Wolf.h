#pragma once
#include "content/gameplay/Errand.h"

// Level 11: the wolf "Wolf" (tagged "Wolf", the creature WolfAI) creeping out of the woods in the
// south-east along "WolfWayPoint1".."WolfWayPoint5" to the hen run, the camera "DeadCam" that
// shows it attack there, and the pile of sticks "Sticks" by the player.
namespace content::gameplay {

void BuildWolfAttack(ErrandSite& site);

}  // namespace content::gameplay
