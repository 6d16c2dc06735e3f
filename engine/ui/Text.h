#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A line or block of text inside the widget's rectangle.
class Text : public Graphic {
  ENGINE_COMPONENT(Text)
 public:
  Text() { color = glm::vec4(0.196f, 0.196f, 0.196f, 1.0f); }

  std::string text;   // UTF-8; '\n' breaks a line
  int fontSize = 14;  // reference pixels per line
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;  // break lines at spaces to stay inside the rectangle's width
};

}  // namespace engine
