#pragma once
#include "engine/core/GameObject.h"

// The farm's buildings, each a group under `farm`: the farmhouse with the main room (the
// mother's bed and the kitchen table) and the children's room (two beds), the barn and the
// chicken coop. Walls block the way; doorways are left open.
namespace content::gameplay {

void BuildFarmhouse(engine::GameObject& farm);
void BuildBarn(engine::GameObject& farm);
void BuildChickenCoop(engine::GameObject& farm);

}  // namespace content::gameplay
