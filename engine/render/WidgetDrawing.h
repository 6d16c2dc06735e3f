#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/RenderFrame.h"

namespace engine {

class UiSystem;
class Sprite;

// Turns the widget trees into interface items, bottom first: texts (with the caret of the focused
// input field, blinking in real time), pictures, and plain quads, where a button's own plain
// background becomes a rounded rect that looks pushed in while held.
class WidgetDrawing {
 public:
  void Collect(const UiSystem& ui, double realTime, RenderFrame& frame);

 private:
  std::shared_ptr<const RgbaImage> PictureOf(const std::shared_ptr<const Sprite>& sprite);
  void ForgetDeadSprites();

  struct Cached {
    std::weak_ptr<const Sprite> sprite;
    std::shared_ptr<const RgbaImage> picture;
  };
  std::unordered_map<uint64_t, Cached> pictures_;  // by sprite id
};

}  // namespace engine
