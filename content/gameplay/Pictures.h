#pragma once
#include <memory>
#include <vector>

#include "engine/ui/Sprite.h"

// Pictures drawn by code for the level's interface.
namespace content::gameplay {

// The hint pictures of the levels that have one.
std::shared_ptr<const engine::Sprite> FeedTheChickens();
std::shared_ptr<const engine::Sprite> MendThePipe();
std::shared_ptr<const engine::Sprite> CutTheCrops();
std::shared_ptr<const engine::Sprite> WhistleTheCowHome();

// A thin ring with a dot: the crosshair in the middle of the view.
std::shared_ptr<const engine::Sprite> CrossHairPicture();

}  // namespace content::gameplay
