/*
 * Lays the interface out for a window of a given size and returns a line for each thing wrong with
 * it. LayoutFaults swaps the screen for that window, lets a Checker run once, and puts the old
 * screen back. The Checker walks the draw list, judges each text, picture and control by itself,
 * and keeps the rectangle of each as a Piece. When the walk is over, the pieces are held against
 * their panel's body and against one another, which is why those two checks come last. Rectangles
 * are in reference pixels; only the size limits are compared in window pixels.
 */
#include "tests/content/LayoutCheck.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/InterfaceMapping.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextLayout.h"
#include "engine/render/WidgetDrawing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::GameObject;
using engine::WidgetRect;

constexpr float kHidden = 0.01f;  // a widget scaled below this shows nothing
constexpr float kFaint = 0.05f;   // nor does one this transparent
constexpr float kSlack = 1.5f;    // reference pixels of give for rounding and antialiasing
constexpr float kOverlapSlack = 1.0f;

std::string PathOf(const GameObject& object) {
  std::string path = object.name;
  for (const GameObject* o = object.parent(); o; o = o->parent()) path = o->name + "/" + path;
  return path;
}

// The buffer cuts a result off at 159 characters. A format with one placeholder ignores `b`.
std::string Format(const char* format, double a, double b = 0.0) {
  char line[160];
  std::snprintf(line, sizeof line, format, a, b);
  return line;
}

// Strict: an object is not its own ancestor.
bool IsAncestor(const GameObject& maybeAncestor, const GameObject& object) {
  for (const GameObject* o = object.parent(); o; o = o->parent())
    if (o == &maybeAncestor) return true;
  return false;
}

// The canvas's child the object is part of: a panel or a widget of the plain screen.
const GameObject* LayerOf(const GameObject& object, const engine::Canvas& canvas) {
  const GameObject* layer = &object;
  while (layer->parent() && layer->parent() != &canvas.gameObject()) layer = layer->parent();
  return layer;
}

// A child called Body is what makes a layer a panel; CheckInsidePanels dereferences the same
// lookup on the strength of this test.
bool IsPanel(const GameObject& layer) {
  return layer.FindChild("Body") != nullptr;
}

// A picture on a button or a panel: a sprite on an image that is no control's own background.
bool IsPicture(const engine::Graphic& graphic) {
  const auto* image = dynamic_cast<const engine::Image*>(&graphic);
  if (!image || !image->activeSprite()) return false;
  // A control's background is left out because CheckControl adds the control's own rectangle; with
  // both in the list, one overlap would be reported several times.
  for (const auto* selectable : graphic.gameObject().GetComponents<engine::Selectable>())
    if (selectable->targetGraphic.get() == &graphic) return false;
  return true;
}

// A button, a text or a picture as it stands on the screen; a text by the part its letters cover.
struct Piece {
  const GameObject* object = nullptr;
  WidgetRect rect;
  const engine::Canvas* canvas = nullptr;
  const GameObject* layer = nullptr;
};

// Only pieces that share a surface can clash. An open panel is meant to cover the plain screen, so
// a panel's piece is never compared with one outside that panel, while all layers that are no
// panels count as one group.
bool SameGroup(const Piece& a, const Piece& b) {
  if (a.canvas != b.canvas) return false;
  if (a.layer == b.layer) return true;
  return !IsPanel(*a.layer) && !IsPanel(*b.layer);
}

// The shared area must be more than a pixel both wide and high. Spans 0..200 and 150..350 share 50
// and overlap; 0..200 and 200..400 share 0 and merely touch.
bool Overlap(const WidgetRect& a, const WidgetRect& b) {
  const glm::vec2 low = glm::max(a.min, b.min), high = glm::min(a.max(), b.max());
  return high.x - low.x > kOverlapSlack && high.y - low.y > kOverlapSlack;
}

// A negative `by` shrinks the rectangle, which CheckInsidePanels uses to take off the border.
WidgetRect Grown(WidgetRect r, float by) {
  return {r.min - by, r.size + 2.0f * by};
}

bool Inside(const WidgetRect& inner, const WidgetRect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y &&
         inner.max().x <= outer.max().x && inner.max().y <= outer.max().y;
}

class Checker {
 public:
  // window_ is computed from mapping_, so mapping_ has to stay declared before it. The font is
  // kept by reference and must outlive the checker.
  Checker(const engine::Font& font, glm::vec2 window, const LayoutRules& rules)
      : font_(font),
        mapping_(engine::InterfaceMapping::ForWindow(window)),
        rules_(rules),
        window_(mapping_.WindowInReference()) {}

  // Good for one call: the faults are moved out at the end, and the pieces are not cleared.
  std::vector<std::string> Run(const engine::UiSystem& ui) {
    engine::RenderFrame frame;
    engine::WidgetDrawing().Collect(ui, 0.0, frame);
    std::vector<const engine::UiText*> texts;
    for (const engine::UiItem& item : frame.interface)
      if (const auto* text = std::get_if<engine::UiText>(&item)) texts.push_back(text);

    size_t nextText = 0;
    std::set<const engine::Selectable*> seen;
    for (const engine::WidgetDraw& draw : ui.DrawList()) {
      const GameObject& object = draw.graphic->gameObject();
      const bool shown = std::min(draw.scale.x, draw.scale.y) >= kHidden && !draw.rect.empty();
      if (dynamic_cast<const engine::Text*>(draw.graphic)) {
        // The frame's texts are paired with the draw list by order alone, so the counter moves on
        // for a hidden or empty text too. Skipping one would judge each later widget by another's
        // letters. at() throws if the frame holds fewer texts than the list.
        const engine::UiText& text = *texts.at(nextText++);
        if (shown && draw.colour.a >= kFaint && !text.text.empty()) CheckText(draw, text);
      } else if (shown && draw.colour.a >= kFaint) {
        CheckInWindow(object, draw.rect);
        if (IsPicture(*draw.graphic)) AddPiece(object, draw.rect, *draw.canvas);
      }
      // Controls are checked even where the graphic is too faint to see, since colour has no part
      // in CheckControl. The set keeps a control from being checked again when its object has
      // several graphics.
      for (const auto* selectable : object.GetComponents<engine::Selectable>())
        if (seen.insert(selectable).second) CheckControl(*selectable, *draw.canvas);
    }
    CheckInsidePanels();
    CheckOverlaps();
    return std::move(faults_);
  }

 private:
  void Fault(const GameObject& object, const std::string& what) {
    faults_.push_back(PathOf(object) + ": " + what);
  }

  // The insert runs only for a rectangle that is outside, so an object whose background, letters
  // and control area all stick out is still reported once.
  void CheckInWindow(const GameObject& object, const WidgetRect& rect) {
    if (!Inside(rect, Grown(window_, kSlack)) && outOfWindow_.insert(&object).second)
      Fault(object, Format("reaches out of the window (x %.0f..%.0f", rect.min.x, rect.max().x) +
                        Format(", y %.0f..%.0f reference px)", rect.min.y, rect.max().y));
  }

  void CheckText(const engine::WidgetDraw& draw, const engine::UiText& text) {
    const GameObject& object = draw.graphic->gameObject();
    const float scale = std::min(text.scale.x, text.scale.y);
    // Letter height in window pixels: size 22 at widget scale 1 under a mapping scale of 0.625
    // gives 13.75, below a limit of 14. The small tolerance lets a height of exactly the limit
    // pass despite rounding.
    const float pixels = text.size * scale * mapping_.scale;
    if (pixels + 1e-3f < rules_.smallestTextPixels)
      Fault(object, Format("text is %.1f px high, under %.0f", pixels, rules_.smallestTextPixels));

    // Laid out at the widget's own size, as the renderer does, then scaled as a whole.
    engine::UiText unscaled = text;
    // A box 100 wide at scale 0.5 is laid out 200 wide, so its lines break where they would at
    // full size.
    unscaled.rect.max = text.rect.min + text.rect.size() / text.scale;
    engine::TextLayoutResult layout;
    engine::LayoutText(font_, unscaled, mapping_.scale * scale, layout);
    // Without glyphs the bounds below would keep their inverted starting values, so there is no
    // ink to check or to add as a piece.
    if (layout.glyphs.empty()) return;
    glm::vec2 low(1e9f), high(-1e9f);
    for (const engine::PlacedGlyph& g : layout.glyphs) {
      low = glm::min(low, g.min);
      high = glm::max(high, g.max);
    }
    const glm::vec2 origin = text.rect.min;
    // Scaling runs from the box's min corner: with the corner at 100, a glyph starting at 120
    // lands at 110 when the scale is 0.5.
    const WidgetRect ink{origin + (low - origin) * text.scale, (high - low) * text.scale};
    const WidgetRect box{text.rect.min, text.rect.size()};
    if (!Inside(ink, Grown(box, kSlack)))
      Fault(object, "text \"" + text.text + "\"" +
                        Format(" needs %.0f x %.0f", ink.size.x, ink.size.y) +
                        Format(" but its box is %.0f x %.0f reference px", box.size.x, box.size.y));
    if (text.wrap) CheckWordsFit(object, unscaled);
    // The letters count here, not the box: a roomy box may hang over the window's edge or over a
    // neighbour as long as its ink does not.
    CheckInWindow(object, ink);
    AddPiece(object, ink, *draw.canvas);
  }

  // A word wider than the box is broken between its letters: a column of letters.
  void CheckWordsFit(const GameObject& object, const engine::UiText& text) {
    std::vector<char32_t> codepoints;
    std::vector<int> offsets;
    // The added space closes the last word, which would otherwise never be measured.
    engine::DecodeUtf8(text.text + " ", codepoints, offsets);
    float word = 0.0f;
    for (char32_t c : codepoints) {
      if (c == ' ' || c == '\n') {
        // Both widths are unscaled here, the word's being the sum of its letters' advances. Each
        // word that is too wide gives a fault of its own.
        if (word > text.rect.size().x + kSlack)
          Fault(object, "a word of \"" + text.text + "\" is wider than its box");
        word = 0.0f;
        continue;
      }
      word += font_.advance(c, text.size);
    }
  }

  void CheckControl(const engine::Selectable& selectable, const engine::Canvas& canvas) {
    const GameObject& object = selectable.gameObject();
    // A slider that takes no input is a gauge (the loading bar), not a control.
    if (dynamic_cast<const engine::Slider*>(&selectable) && !selectable.interactable) return;
    const engine::Placement placement = engine::PlacementOf(object);
    const WidgetRect rect = placement.screen();
    if (rect.empty() || std::min(placement.scale.x, placement.scale.y) < kHidden) return;
    // The limit is for fingers on the real window, hence window pixels: 64 reference pixels at a
    // mapping scale of 0.625 are 40, under 44.
    const glm::vec2 pixels = rect.size * mapping_.scale;
    if (std::min(pixels.x, pixels.y) + 1e-3f < rules_.smallestControlPixels)
      Fault(object, Format("control is %.1f x %.1f px", pixels.x, pixels.y) +
                        Format(", under %.0f each way", rules_.smallestControlPixels));
    CheckInWindow(object, rect);
    AddPiece(object, rect, canvas);
  }

  void AddPiece(const GameObject& object, const WidgetRect& rect, const engine::Canvas& canvas) {
    pieces_.push_back({&object, rect, &canvas, LayerOf(object, canvas)});
  }

  // A panel's buttons, texts and pictures stay inside its body, clear of its frame.
  void CheckInsidePanels() {
    for (const Piece& piece : pieces_) {
      if (!IsPanel(*piece.layer)) continue;
      const GameObject& body = *piece.layer->FindChild("Body");
      const engine::Placement placement = engine::PlacementOf(body);
      // The border shrinks with the body, and a body without an image has none. A border of 10 at
      // scale 0.5 takes 5 off each side; the slack gives 1.5 back, so pieces must stay 3.5 inside
      // the edge.
      float border = 0.0f;
      if (const auto* image = body.GetComponent<engine::Image>())
        border = image->frame.borderWidth * std::min(placement.scale.x, placement.scale.y);
      if (!Inside(piece.rect, Grown(Grown(placement.screen(), -border), kSlack)))
        Fault(*piece.object, "sticks out of its panel's body onto the frame or beyond");
    }
  }

  // Compares each pair once and names the piece that was added first as the one that overlaps.
  void CheckOverlaps() {
    for (size_t i = 0; i < pieces_.size(); ++i)
      for (size_t j = i + 1; j < pieces_.size(); ++j) {
        const Piece& a = pieces_[i];
        const Piece& b = pieces_[j];
        if (a.object == b.object || !SameGroup(a, b)) continue;
        // A label or icon is meant to lie on the button that holds it. Two children of the same
        // button are still compared.
        if (IsAncestor(*a.object, *b.object) || IsAncestor(*b.object, *a.object)) continue;
        if (Overlap(a.rect, b.rect)) Fault(*a.object, "overlaps " + PathOf(*b.object));
      }
  }

  const engine::Font& font_;
  engine::InterfaceMapping mapping_;
  LayoutRules rules_;
  WidgetRect window_;  // the whole window, in reference pixels
  std::vector<Piece> pieces_;
  std::set<const GameObject*> outOfWindow_;  // named once, by its first graphic
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> LayoutFaults(engine::UiSystem& ui, const engine::Font& font,
                                      glm::vec2 windowSize, const LayoutRules& rules) {
  const engine::WidgetRect before = ui.screen();
  // The Checker derives its window from the same mapping, so the canvases and the bounds they are
  // held to agree.
  ui.SetScreen(engine::InterfaceMapping::ForWindow(windowSize).WindowInReference());
  std::vector<std::string> faults = Checker(font, windowSize, rules).Run(ui);
  ui.SetScreen(before);
  return faults;
}
