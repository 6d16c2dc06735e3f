#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/RenderFrame.h"

namespace engine {

class UiSystem;
class Sprite;
class Image;
struct WidgetDraw;

// Turns the widget trees into interface items, bottom first: texts (with the caret of the focused
// input field, blinking in real time; light letters with a dark rim), pictures, framed shapes
// with soft drop shadows, and plain quads, where a button's own plain background becomes a raised
// rounded tile that looks pushed in while held.
class WidgetDrawing {
 public:
  void Collect(const UiSystem& ui, double realTime, RenderFrame& frame);

 private:
  void CollectImage(const Image& image, const WidgetDraw& draw, RenderFrame& frame);
  std::shared_ptr<const RgbaImage> PictureOf(const std::shared_ptr<const Sprite>& sprite);
  void ForgetDeadSprites();

  struct Cached {
    std::weak_ptr<const Sprite> sprite;
    std::shared_ptr<const RgbaImage> picture;
  };
  std::unordered_map<uint64_t, Cached> pictures_;  // by sprite id
};

}  // namespace engine
