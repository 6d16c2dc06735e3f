#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Application.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ads/MonetizationManager.h"

// The cross-promotion panel: the game's own campaign, shown by two placements instead of an
// interstitial. The template's first child is the panel; the panel's children are, by position,
// the picture, the close button, the download button and the title.

namespace game {
namespace {

enum PanelPart : size_t { kPicture = 0, kCloseButton = 1, kDownloadButton = 2, kTitle = 3 };

engine::GameObject* PartOf(engine::GameObject* root, PanelPart part) {
  engine::GameObject* panel = root ? root->child(0) : nullptr;
  return panel ? panel->child(part) : nullptr;
}

template <class T>
T* PartComponent(engine::GameObject* root, PanelPart part) {
  engine::GameObject* object = PartOf(root, part);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// An earlier panel stays open; only the newest is tracked. The panel belongs to the current
// scene and goes away with it.
void MonetizationManager::ShowCrossPromo() {
  if (!CrossPromoCanvas) return;
  engine::GameObject& panel = CrossPromoCanvas(engine::Runtime::current().activeScene());
  NewCrossPromoCanvas = &panel;
  std::erase_if(openedPanels_, [](const engine::Ref<engine::GameObject>& p) { return !p; });
  openedPanels_.push_back(&panel);
  img = PartComponent<engine::Image>(&panel, kPicture);
  Invoke([this] { ActiveCloseButton(); }, kCloseButtonDelay);
  engine::Ref<MonetizationManager> self(this);
  if (auto* close = PartComponent<engine::Button>(&panel, kCloseButton))
    close->onClick.AddListener([self] {
      if (self) self->CloseCrossPromo();
    });
  if (auto* download = PartComponent<engine::Button>(&panel, kDownloadButton))
    download->onClick.AddListener([self] {
      if (self) self->DownloadButton();
    });
  if (auto* title = PartComponent<engine::Text>(&panel, kTitle))
    title->text = record().CompaignName.value_or("");
  StartCoroutine(DownloadImage());
}

void MonetizationManager::ActiveCloseButton() {
  if (engine::GameObject* close = PartOf(NewCrossPromoCanvas.get(), kCloseButton))
    close->SetActive(true);
}

void MonetizationManager::CloseCrossPromo() {
  if (engine::GameObject* panel = NewCrossPromoCanvas.get()) engine::Destroy(*panel);
}

void MonetizationManager::DownloadButton() {
  engine::Application::OpenURL(record().CompaignURL.value_or(""));
}

int MonetizationManager::OpenCrossPromoCount() const {
  return static_cast<int>(
      std::count_if(openedPanels_.begin(), openedPanels_.end(),
                    [](const engine::Ref<engine::GameObject>& p) { return p && !p->destroyed(); }));
}

// Whatever cannot be downloaded or decoded (no answer, not a picture, a picture too large)
// leaves the template's picture in place, unannounced.
engine::Routine MonetizationManager::DownloadImage() {
  struct Download {
    bool ended = false;
    engine::HttpResponse response;
  };
  auto download = std::make_shared<Download>();
  engine::HttpRequest request;
  request.url = record().CompaignImgUrl.value_or("");
  request.timeoutSeconds = kPictureTimeLimitSeconds;
  request.maxBodyBytes = kPictureMaxBytes;
  engine::Runtime::current().service<engine::HttpClient>().SendAsync(
      std::move(request), [download](engine::HttpResponse response) {
        download->response = std::move(response);
        download->ended = true;
      });
  // The frame keeps `download` alive while it waits, so the condition holds a plain pointer.
  co_await engine::WaitUntil([state = download.get()] { return state->ended; });

  if (!download->response.ok) co_return;
  std::optional<engine::ImageData> picture =
      engine::DecodeImage(download->response.body, kPictureMaxSide);
  download.reset();
  if (!picture || !img) co_return;
  mySprite = engine::Sprite::FromImage("CompaignImage", picture->width, picture->height,
                                       std::move(picture->rgba), glm::vec2(0.5f), 100.0f);
  img->overrideSprite = mySprite;
}

}  // namespace game
