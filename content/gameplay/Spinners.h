#pragma once
#include "engine/core/Scene.h"

// Props that turn all day, on every level: the windmill "Windmill" west of the pond, whose rotor
// "Rotor" spins in the wind, and the ceiling fan "CeilingFan" of the farmhouse's main room, whose
// blades "Blades" turn.
namespace content::gameplay {

void BuildSpinners(engine::Scene& scene);

}  // namespace content::gameplay
