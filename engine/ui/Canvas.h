#pragma once
#include "engine/core/Component.h"

namespace engine {

// The root of a widget tree: its object stands for the whole 1280×720 reference screen. Canvases
// with a higher sort order draw over lower ones and take the pointer first; among equals, the one
// enabled later is on top. A canvas inside another canvas is just part of that one's tree.
class Canvas : public Component {
  ENGINE_COMPONENT(Canvas)
 public:
  int sortOrder = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
