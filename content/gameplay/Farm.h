#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

// The farm the twelve levels share: ground, paths, the fence around it, trees, the field, the
// pond, the well, the pasture and the buildings (Buildings.h), under one root "Farm", with the
// sun that lights it.
namespace content::gameplay {

engine::GameObject& BuildFarm(engine::Scene& scene);

}  // namespace content::gameplay
