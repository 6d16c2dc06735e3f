#pragma once
#include "engine/core/Scene.h"
#include "game/level/MarkerScript.h"

// The guide marker "Marker": a trigger zone the player walks into, shown as a glowing ring on
// the ground with an arrow bobbing over it. It starts inactive; the level director places it.
namespace content::gameplay {

game::MarkerScript& BuildMarker(engine::Scene& scene);

}  // namespace content::gameplay
