#include "engine/render/WidgetDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr double kCaretBlinkPeriod = 1.0;
constexpr float kButtonCornerRadius = 14.0f;

UiRect RectOf(const WidgetRect& r) {
  return {r.min, r.max()};
}

void Align(TextAnchor anchor, UiText& text) {
  const int column = int(anchor) % 3, row = int(anchor) / 3;
  text.align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Centre : TextAlign::Right;
  text.verticalAlign = row == 0   ? TextVerticalAlign::Top
                       : row == 1 ? TextVerticalAlign::Middle
                                  : TextVerticalAlign::Bottom;
}

// The selectable whose own background this graphic is, if any.
const Selectable* BackgroundOf(const Graphic& graphic) {
  for (const Selectable* s : graphic.gameObject().GetComponents<Selectable>())
    if (s->targetGraphic.get() == &graphic) return s;
  return nullptr;
}

}  // namespace

void WidgetDrawing::Collect(const UiSystem& ui, double realTime, RenderFrame& frame) {
  const InputField* focused = ui.focusedField();
  const bool caretShown = std::fmod(realTime, kCaretBlinkPeriod) < kCaretBlinkPeriod * 0.5;
  for (const WidgetDraw& draw : ui.DrawList()) {
    if (const auto* text = dynamic_cast<const Text*>(draw.graphic)) {
      UiText item;
      item.text = text->text;
      item.rect = RectOf(draw.rect);
      item.size = float(text->fontSize);
      item.colour = draw.colour;
      item.caretColour = draw.colour;
      item.wrap = text->wrap;
      Align(text->alignment, item);
      if (focused && caretShown && focused->textComponent.get() == text)
        item.caretByte = int(std::min(focused->caret(), text->text.size()));
      frame.Add(std::move(item));
    } else if (const auto* image = dynamic_cast<const Image*>(draw.graphic)) {
      if (const auto& sprite = image->activeSprite()) {
        frame.Add(UiImage{RectOf(draw.rect), PictureOf(sprite), draw.colour});
      } else if (const Selectable* owner = BackgroundOf(*image)) {
        const float radius =
            std::min(kButtonCornerRadius, std::min(draw.rect.size.x, draw.rect.size.y) * 0.25f);
        frame.Add(UiRoundedRect{RectOf(draw.rect), draw.colour, radius, owner->pressed()});
      } else {
        frame.Add(UiImage{RectOf(draw.rect), nullptr, draw.colour});
      }
    }
  }
  ForgetDeadSprites();
}

std::shared_ptr<const RgbaImage> WidgetDrawing::PictureOf(
    const std::shared_ptr<const Sprite>& sprite) {
  Cached& cached = pictures_[sprite->id()];
  if (!cached.picture) {
    auto picture = std::make_shared<RgbaImage>();
    picture->width = sprite->width();
    picture->height = sprite->height();
    picture->pixels = sprite->pixels();
    picture->name = sprite->name();
    cached.picture = std::move(picture);
    cached.sprite = sprite;
  }
  return cached.picture;
}

void WidgetDrawing::ForgetDeadSprites() {
  for (auto it = pictures_.begin(); it != pictures_.end();)
    it = it->second.sprite.expired() ? pictures_.erase(it) : std::next(it);
}

}  // namespace engine
