#pragma once
#include <memory>
#include <vector>

#include "engine/ui/Sprite.h"

// Pictures drawn by code for the level's interface.
namespace content::gameplay {

// The four hint pictures, by hint number: feeding the chickens (level 3), mending the pipe
// (level 5), cutting the crops (level 8) and whistling the cow home (level 10).
std::vector<std::shared_ptr<const engine::Sprite>> HintPictures();

// A thin ring with a dot: the crosshair in the middle of the view.
std::shared_ptr<const engine::Sprite> CrossHairPicture();

// A light bulb, lit or dark: the two looks of the blinking hint button.
std::shared_ptr<const engine::Sprite> BulbPicture(bool lit);

}  // namespace content::gameplay
