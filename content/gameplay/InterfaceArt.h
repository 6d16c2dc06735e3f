#pragma once
#include <memory>

#include "engine/ui/Button.h"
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
// A button's mark in white on a thin dark rim, as its labels are: two bars (pause), a cross
// (close).
std::shared_ptr<const engine::Sprite> PauseMarkPicture(int size);
std::shared_ptr<const engine::Sprite> CloseMarkPicture(int size);
// A play mark (a triangle) in a ring: watching a video.
std::shared_ptr<const engine::Sprite> PlayMarkPicture(int size);
// Puts the mark on a button without a label, as its child "Mark" (taps pass through it).
void ShowMark(engine::Button& button, std::shared_ptr<const engine::Sprite> mark);
// A light bulb on a round backing, lit (with a glow) or dark: the blinking hint button's looks.
std::shared_ptr<const engine::Sprite> BulbPicture(bool lit, int size);

}  // namespace content::gameplay
