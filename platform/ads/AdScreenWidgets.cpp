/*
 * Builds the scene objects for ads: an opaque full-screen panel with a card, countdown and close
 * button, and a banner strip for an edge or a point. Both builders only create and lay out
 * widgets; timing, showing the close button and ending the ad are left to whoever holds the
 * returned handles. A tap on the close button travels back through the callback given at creation.
 * Positions have y growing downward, so a smaller y is higher on the screen.
 */
#include "platform/ads/AdScreenWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform::ads {
namespace {

constexpr float kBannerHeight = 56.0f;
// Width of a banner placed at a point, which has no edge to stretch along.
constexpr float kScreenWidth = 1280.0f;

// Sets only offset and size, so anchors and pivot keep the component's defaults; use it only on
// objects without a RectTransform yet.
engine::RectTransform& Centred(engine::GameObject& o, glm::vec2 offset, glm::vec2 size) {
  auto& rect = o.AddComponent<engine::RectTransform>();
  rect.anchoredPosition = offset;
  rect.sizeDelta = size;
  return rect;
}

// Creates the text as a child of `parent` in the parent's own scene. The text is no raycast
// target, so it never catches a tap itself.
engine::Text& Label(engine::GameObject& parent, const char* name, const std::string& text,
                    glm::vec2 offset, int fontSize) {
  engine::GameObject& o = parent.scene().Create(name, &parent);
  Centred(o, offset, {900.0f, 70.0f});
  auto& label = o.AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = {1, 1, 1, 1};
  label.alignment = engine::TextAnchor::MiddleCenter;
  label.raycastTarget = false;
  return label;
}

std::string Title(const FullScreenAd& ad) {
  return ad.network + (ad.kind == AdKind::Rewarded ? " rewarded video" : " interstitial");
}

// An edge strip spans anchors 0 to 1 horizontally, so its width delta of 0 means exactly the
// parent's width. The pivot lies on the same edge as the anchors, which makes the 56 units of
// height grow into the screen.
void Place(engine::RectTransform& rect, const BannerSpot& spot) {
  rect.sizeDelta = {0.0f, kBannerHeight};
  if (spot.edge == BannerEdge::Top) {
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
  } else if (spot.edge == BannerEdge::Bottom) {
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
  } else {
    // With all anchors and the pivot at the top-left, `point` is the strip's own corner: a point
    // of (0, 664) covers y 664 to 720. Nothing is stretched here, so the width must be set
    // explicitly.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
    rect.anchoredPosition = spot.point;
    rect.sizeDelta = {kScreenWidth, kBannerHeight};
  }
}

}  // namespace

FullScreenWidgets MakeFullScreenAd(engine::Scene& scene, const FullScreenAd& ad,
                                   std::function<void()> onClose) {
  engine::GameObject& root = scene.Create("AdScreen");
  root.AddComponent<engine::Canvas>().sortOrder = AdScreen::kFullScreenSortOrder;
  engine::GameObject& shade = scene.Create("AdShade", &root);
  shade.AddComponent<engine::RectTransform>().FillParent();
  shade.AddComponent<engine::Image>().color = {0.08f, 0.1f, 0.16f, 1.0f};

  engine::GameObject& card = scene.Create("AdCard", &shade);
  Centred(card, {0.0f, 0.0f}, {960.0f, 480.0f});
  card.AddComponent<engine::Image>().color = {0.2f, 0.35f, 0.6f, 1.0f};
  // The negative y lifts the title above the card's middle, while the countdown below uses a
  // positive one. The countdown starts empty and is filled through the returned pointer.
  Label(card, "AdTitle", Title(ad), {0.0f, -120.0f}, 56);
  FullScreenWidgets widgets;
  widgets.countdown = &Label(card, "AdCountdown", "", {0.0f, 40.0f}, 40);

  engine::GameObject& close = scene.Create("AdCloseButton", &shade);
  auto& rect = close.AddComponent<engine::RectTransform>();
  // Pinned to the shade's top-right corner, so the offset runs 60 units left and 60 down from
  // there.
  rect.anchorMin = rect.anchorMax = {1.0f, 0.0f};
  rect.anchoredPosition = {-60.0f, 60.0f};
  rect.sizeDelta = {80.0f, 80.0f};
  auto& face = close.AddComponent<engine::Image>();
  face.color = {0.9f, 0.9f, 0.9f, 1.0f};
  auto& button = close.AddComponent<engine::Button>();
  button.targetGraphic = &face;
  button.onClick.AddListener(std::move(onClose));
  engine::GameObject& cross = scene.Create("Label", &close);
  cross.AddComponent<engine::RectTransform>().FillParent();
  auto& crossText = cross.AddComponent<engine::Text>();
  crossText.text = std::string(1, 'X');  // not a literal: GCC 12 warns falsely about its copy
  crossText.fontSize = 44;
  crossText.alignment = engine::TextAnchor::MiddleCenter;
  crossText.raycastTarget = false;
  // Hidden only once it is fully built; the caller activates it through `closeButton` when the ad
  // may be closed.
  close.SetActive(false);

  widgets.root = &root;
  widgets.closeButton = &close;
  return widgets;
}

// Returns the canvas rather than the strip, so the caller's handle covers everything created here.
engine::GameObject& MakeBannerStrip(engine::Scene& scene, const std::string& network,
                                    const BannerSpot& spot) {
  engine::GameObject& root = scene.Create(network + "BannerCanvas");
  root.AddComponent<engine::Canvas>().sortOrder = AdScreen::kBannerSortOrder;
  engine::GameObject& strip = scene.Create(network + "Banner", &root);
  Place(strip.AddComponent<engine::RectTransform>(), spot);
  // A stand-in banner has nothing to open, so taps pass through it to the game.
  auto& face = strip.AddComponent<engine::Image>();
  face.color = {0.95f, 0.95f, 0.85f, 1.0f};
  face.raycastTarget = false;
  engine::GameObject& text = scene.Create("Label", &strip);
  text.AddComponent<engine::RectTransform>().FillParent();
  auto& label = text.AddComponent<engine::Text>();
  label.text = network + " banner";
  label.fontSize = 28;
  label.alignment = engine::TextAnchor::MiddleCenter;
  label.raycastTarget = false;
  return root;
}

}  // namespace platform::ads
