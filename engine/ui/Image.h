#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A picture (or, without one, a plain quad) tinted by color, stretched over the rectangle.
// overrideSprite, when set, is shown instead of sprite.
class Image : public Graphic {
  ENGINE_COMPONENT(Image)
 public:
  std::shared_ptr<const Sprite> sprite;
  std::shared_ptr<const Sprite> overrideSprite;

  const std::shared_ptr<const Sprite>& activeSprite() const {
    return overrideSprite ? overrideSprite : sprite;
  }
};

}  // namespace engine
