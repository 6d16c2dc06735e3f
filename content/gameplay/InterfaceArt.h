#pragma once
#include <memory>

#include "engine/ui/Sprite.h"

// The interface's pictures of rewards and money, drawn by code in one style: flat fills with a
// soft shine, a dark rim and smooth edges, at the size they are shown.
namespace content::gameplay {

// A row of `count` gold stars, the middle one larger when the count is odd.
std::shared_ptr<const engine::Sprite> StarsPicture(int count, int width, int height);
// A round badge on two ribbon tails with a stopwatch on it: the level was not finished in time.
std::shared_ptr<const engine::Sprite> TimeUpBadgePicture(int size);
// A gold coin with a star stamped on it.
std::shared_ptr<const engine::Sprite> CoinPicture(int size);
// A red barn with a white-trimmed door and a hay loft: the loading screen's picture.
std::shared_ptr<const engine::Sprite> BarnPicture(int width, int height);
// A sun with short rays.
std::shared_ptr<const engine::Sprite> SunPicture(int size);
// A light bulb on a round backing, lit (with a glow) or dark: the blinking hint button's looks.
std::shared_ptr<const engine::Sprite> BulbPicture(bool lit, int size);

}  // namespace content::gameplay
