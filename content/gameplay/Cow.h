#pragma once
#include <glm/glm.hpp>

#include "content/gameplay/Errand.h"

// Level 10: the runaway cow "RunawayCow" (the creature EnemyScript) grazing a loop of waypoints
// "CowWayPoint1".."CowWayPoint4" on the far pasture, her home point "CowHome" before the barn
// doors, and the whistle "Whistle" to take from the gate post near the player.
namespace content::gameplay {

void BuildRunawayCow(ErrandSite& site);

// A black-and-white cow's body under `cow` (its root at her feet, facing +z): the four-legged
// frame with her patches, udder, head and tail. Returns her "Figure", which motions move.
engine::GameObject& BuildCowLooks(engine::GameObject& cow);

}  // namespace content::gameplay
