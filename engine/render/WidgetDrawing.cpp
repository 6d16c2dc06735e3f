/*
 * Walks the interface's draw list in order and appends matching items to the frame. A Text becomes
 * one text item; an Image goes through CollectImage, which picks a picture, a framed shape, a
 * raised button or a plain quad. Shapes made of several layers are added back to front, so the
 * order of the Add calls is part of the look. Sprite pictures are cached between frames by sprite
 * id, and entries whose sprite has died are dropped after the walk.
 */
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

// Relies on TextAnchor's values running left to right in rows of three, from the top: 5 gives
// column 2 and row 1, so right and middle.
void Align(TextAnchor anchor, UiText& text) {
  const int column = int(anchor) % 3, row = int(anchor) / 3;
  text.align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Centre : TextAlign::Right;
  text.verticalAlign = row == 0   ? TextVerticalAlign::Top
                       : row == 1 ? TextVerticalAlign::Middle
                                  : TextVerticalAlign::Bottom;
}

// The selectable whose own background this graphic is, if any.
const Selectable* BackgroundOf(const Graphic& graphic) {
  // Looks just at selectables on the graphic's own object; one higher up that targets this graphic
  // does not count.
  for (const Selectable* s : graphic.gameObject().GetComponents<Selectable>())
    if (s->targetGraphic.get() == &graphic) return s;
  return nullptr;
}

// Light letters get a dark rim so they read over the sky and the fields as well as on a bar.
glm::vec4 OutlineFor(const glm::vec4& colour) {
  // The weights add up to 1, so white scores 1 and yellow 0.89, which both get a rim, while pure
  // red scores 0.3 and gets none. The rim's alpha follows the text's, so both fade together.
  const float luminance = glm::dot(glm::vec3(colour), glm::vec3(0.3f, 0.59f, 0.11f));
  if (luminance < 0.7f) return glm::vec4(0.0f);
  return {0.12f, 0.1f, 0.08f, 0.6f * colour.a};
}

glm::vec4 Shaded(const glm::vec4& colour, float factor) {
  return {glm::vec3(colour) * factor, colour.a};
}

// A soft shadow a little below the shape, as if it floated over the screen.
void DropShadow(UiRect rect, float radius, float size, float alpha, RenderFrame& frame) {
  if (size <= 0.0f || alpha <= 0.0f) return;
  // rect is a copy, so the caller's shape stays where it is. A size of 8 moves the shadow down
  // 2.8.
  rect.min.y += size * 0.35f;
  rect.max.y += size * 0.35f;
  UiRoundedRect shadow{rect, {0.05f, 0.04f, 0.02f, 0.35f * alpha}, radius + size * 0.5f};
  shadow.softness = size;
  frame.Add(shadow);
}

// A button as a raised tile: shadow, a darker lip below, the face with a light band on top.
void RaisedButton(const UiRect& rect, const glm::vec4& colour, bool pressed, RenderFrame& frame) {
  if (colour.a <= 0.0f) return;
  // Corners and lip shrink with small buttons: a short side of 60 gives radius 14 and lip 4.8, one
  // of 40 gives 12 and 3.2.
  const float shortSide = std::min(rect.size().x, rect.size().y);
  const float radius = std::min(kButtonCornerRadius, shortSide * 0.3f);
  const float lip = std::min(5.0f, shortSide * 0.08f);
  // The darker tile fills the whole rect and shows where the face leaves it bare: a full lip at
  // the bottom when up, half a lip at the top when pressed.
  UiRect face = rect;
  if (pressed)
    face.min.y += lip * 0.5f;
  else
    face.max.y -= lip;
  if (!pressed) DropShadow(rect, radius, 8.0f, colour.a, frame);
  frame.Add(UiRoundedRect{rect, Shaded(colour, 0.7f), radius, false});
  frame.Add(UiRoundedRect{face, colour, radius, pressed});
  // The band starts 3 below the face's top and ends at 40% of its height, so on a very low or
  // narrow face it has no area and is left out.
  UiRect band = face;
  band.min += glm::vec2(radius * 0.6f, 3.0f);
  band.max = {face.max.x - radius * 0.6f, face.min.y + face.size().y * 0.4f};
  if (!pressed && band.size().x > 0.0f && band.size().y > 0.0f)
    frame.Add(UiRoundedRect{band, {1.0f, 1.0f, 1.0f, 0.22f * colour.a}, radius * 0.6f, false});
}

// A plain image with a frame: its shadow, its border, then its face inside the border.
void FramedImage(const UiRect& rect, const glm::vec4& colour, const ImageFrame& look,
                 RenderFrame& frame) {
  DropShadow(rect, look.cornerRadius, look.shadow, colour.a, frame);
  UiRect face = rect;
  // The border is a full shape behind the face, not a ring; the face is inset to leave its edge
  // visible. Its alpha is scaled by the widget's so that they fade together.
  if (look.borderWidth > 0.0f) {
    glm::vec4 border = look.borderColour;
    border.a *= colour.a;
    frame.Add(UiRoundedRect{rect, border, look.cornerRadius, false});
    face.min += look.borderWidth;
    face.max -= look.borderWidth;
  }
  // The inner radius is smaller by the border's width, which keeps the two curves concentric: 12
  // with a border of 4 gives 8.
  frame.Add(UiRoundedRect{face, colour, std::max(0.0f, look.cornerRadius - look.borderWidth)});
}

bool Framed(const ImageFrame& look) {
  return look.cornerRadius > 0.0f || look.borderWidth > 0.0f || look.shadow > 0.0f;
}

// The selectable this graphic belongs to (on its object or above), for looks that follow a hold.
const Selectable* HolderOf(const Graphic& graphic) {
  // Climbs from the graphic's own object towards the root and stops at the first selectable found,
  // so the nearest one wins.
  for (const GameObject* o = &graphic.gameObject(); o; o = o->parent())
    for (const Selectable* s : o->GetComponents<Selectable>()) return s;
  return nullptr;
}

}  // namespace

void WidgetDrawing::Collect(const UiSystem& ui, double realTime, RenderFrame& frame) {
  const InputField* focused = ui.focusedField();
  // Shown in the first half of each period: at 2.3 the remainder is 0.3 and the caret shows, at
  // 2.7 it is hidden.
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
      item.scale = draw.scale;
      item.outline = OutlineFor(draw.colour);
      Align(text->alignment, item);
      // The caret is clamped to the text's length, because the field's caret can lie beyond the
      // string this widget shows. While it is hidden, caretByte keeps its default.
      if (focused && caretShown && focused->textComponent.get() == text)
        item.caretByte = int(std::min(focused->caret(), text->text.size()));
      frame.Add(std::move(item));
    } else if (const auto* image = dynamic_cast<const Image*>(draw.graphic)) {
      CollectImage(*image, draw, frame);
    }
  }
  ForgetDeadSprites();
}

void WidgetDrawing::CollectImage(const Image& image, const WidgetDraw& draw, RenderFrame& frame) {
  glm::vec4 colour = draw.colour;
  // An image with no selectable on or above it stays at a third of its alpha.
  if (image.frame.faintUntilPressed) {
    const Selectable* holder = HolderOf(image);
    if (!holder || !holder->pressed()) colour.a /= 3.0f;
  }
  const Selectable* owner = BackgroundOf(image);
  // The order sets the priority: a sprite wins over a frame, and a frame over the raised button
  // look.
  if (const auto& sprite = image.activeSprite()) {
    frame.Add(UiImage{RectOf(draw.rect), PictureOf(sprite), colour});
  } else if (Framed(image.frame)) {
    // Scaled on a copy, since the image keeps its unscaled sizes. The smaller axis is used so that
    // corners stay round: a scale of (2, 1.5) turns a radius of 10 into 15.
    ImageFrame look = image.frame;
    const float scale = std::min(draw.scale.x, draw.scale.y);
    look.cornerRadius *= scale;
    look.borderWidth *= scale;
    look.shadow *= scale;
    FramedImage(RectOf(draw.rect), colour, look, frame);
  } else if (owner) {
    RaisedButton(RectOf(draw.rect), colour, owner->pressed(), frame);
  } else {
    frame.Add(UiImage{RectOf(draw.rect), nullptr, colour});
  }
}

std::shared_ptr<const RgbaImage> WidgetDrawing::PictureOf(
    const std::shared_ptr<const Sprite>& sprite) {
  // A new id creates an empty entry, which is filled once and then handed out again every frame.
  // Later changes to the sprite's pixels under the same id are not picked up.
  Cached& cached = pictures_[sprite->id()];
  if (!cached.picture) {
    auto picture = std::make_shared<RgbaImage>();
    picture->width = sprite->width();
    picture->height = sprite->height();
    picture->pixels = sprite->pixels();
    picture->name = sprite->name();
    cached.picture = std::move(picture);
    // Held weakly, so the cache does not keep the sprite alive and ForgetDeadSprites can tell when
    // it is gone.
    cached.sprite = sprite;
  }
  return cached.picture;
}

void WidgetDrawing::ForgetDeadSprites() {
  for (auto it = pictures_.begin(); it != pictures_.end();)
    it = it->second.sprite.expired() ? pictures_.erase(it) : std::next(it);
}

}  // namespace engine
