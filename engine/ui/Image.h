#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// How a plain image (one without a picture) is drawn. The default is a flat quad; a button's own
// background is drawn as a raised rounded button whatever its frame says.
struct ImageFrame {
  float cornerRadius = 0.0f;  // reference pixels; half the shorter side makes a disc or a pill
  float borderWidth = 0.0f;
  glm::vec4 borderColour{0.0f};
  float shadow = 0.0f;  // size of the soft drop shadow, reference pixels; 0: none
  bool faintUntilPressed =
      false;  // a third of its alpha until the selectable it belongs to is held
};

// A picture (or, without one, a plain quad or framed shape) tinted by color, stretched over the
// rectangle. overrideSprite, when set, is shown instead of sprite.
class Image : public Graphic {
  ENGINE_COMPONENT(Image)
 public:
  std::shared_ptr<const Sprite> sprite;
  std::shared_ptr<const Sprite> overrideSprite;
  ImageFrame frame;

  const std::shared_ptr<const Sprite>& activeSprite() const {
    return overrideSprite ? overrideSprite : sprite;
  }
};

}  // namespace engine
