#pragma once
#include "engine/core/GameObject.h"

// The land beyond the fence, under a group "Horizon" of the farm: a ring of low hills in the
// haze, so the sky meets land and not a bare edge.
// Only looks: nothing there has a collider, and nothing there is reached.
namespace content::gameplay {

void BuildHorizon(engine::GameObject& farm);

}  // namespace content::gameplay
