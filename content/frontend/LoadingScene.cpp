/*
 * Builds the loading screen: a backdrop with a title and a progress bar, and a LoadingHandler that
 * is given the bar's slider. The bar is a track image carrying the slider, with a fill image as
 * its child. The slider is set up completely before the handler gets its address, and nothing in
 * the builder itself starts a load.
 */
#include "content/frontend/FrontEndScenes.h"
#include "content/frontend/SceneKit.h"
#include "content/gameplay/InterfaceArt.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/LoadingHandler.h"

namespace content::frontend {
namespace {
namespace ui = content::level;
// Where the bar stands for the first second: empty, as the load then starts from nothing.
constexpr float kBarStart = 0.0f;
}  // namespace

void BuildLoading(engine::Scene& scene) {
  engine::GameObject& canvas = MakeBackdropCanvas(scene);
  AddBarn(canvas);
  ui::MakeImage(canvas, "Sun", colours::kWhite, At(470, -250, 140, 140), gameplay::SunPicture(140));
  ui::MakeText(canvas, "Title", "Off to the farm...", At(0, -120, 800, 90), 60);
  engine::Image& track =
      ui::MakeImage(canvas, "LoadingBar", {0.2f, 0.2f, 0.2f, 0.6f}, At(0, 60, 820, 44));
  track.frame = {22.0f, 4.0f, {1.0f, 1.0f, 1.0f, 0.9f}, 12.0f};
  engine::GameObject& bar = track.gameObject();
  auto& slider = bar.AddComponent<engine::Slider>();
  // The bar only displays progress, so the player must not be able to drag it.
  slider.interactable = false;
  engine::Image& fillImage = ui::MakeImage(bar, "Fill", colours::kGreen, At(0, 0));
  fillImage.frame = {18.0f, 0.0f, {}, 0.0f};
  engine::GameObject& fill = fillImage.gameObject();
  // Ties the fill image to the slider's value. It comes before the start value is set, so that the
  // value already has a fill to apply to.
  slider.fillRect = fill.GetComponent<engine::RectTransform>();
  // Sets the start value without telling listeners, as an empty bar is no progress to report.
  slider.SetValueWithoutNotify(kBarStart);
  scene.Create("LoadingHandler").AddComponent<game::LoadingHandler>().slider = &slider;
}

}  // namespace content::frontend
