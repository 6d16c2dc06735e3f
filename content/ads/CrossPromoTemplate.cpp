/*
 * Builds the cross-promotion panel: a canvas, a full-screen shade in it, and the picture, two
 * buttons and title on the shade. The parts are made in the order in which the header numbers
 * them, so keep that order and add new parts at the end.
 */
#include "content/ads/CrossPromoTemplate.h"

#include "content/ads/CampaignArt.h"
#include "content/level/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

namespace content::ads {

namespace widgets = content::level;

// Above every game panel, below the networks' banners and full-screen ads.
constexpr int kCrossPromoSortOrder = 800;

engine::GameObject& MakeCrossPromoCanvas(engine::Scene& scene) {
  engine::GameObject& canvas = widgets::MakeCanvas(scene, "CrossPromoCanvas", kCrossPromoSortOrder);
  engine::GameObject& panel = widgets::MakeFullScreen(canvas, "CrossPromoPanel");
  panel.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.7f};

  // The 768 by 384 box has the same 2:1 shape as the 256 by 128 template picture and the 512 by
  // 256 campaign picture, so swapping one for the other distorts neither.
  widgets::MakeImage(panel, "CompaignImage", {1, 1, 1, 1}, {{0, -60}, {768, 384}},
                     TemplatePicture());
  // Centred at x 420 and 72 wide, the button starts at x 384, exactly where the picture ends, so
  // it does not cover the picture.
  widgets::MakeButton(panel, "CloseCrossPromo", "X", {{420, -280}, {72, 72}}, {},
                      {0.9f, 0.9f, 0.9f, 1})
      .gameObject()
      .SetActive(false);
  widgets::MakeButton(panel, "DownloadButton", "Download", {{0, 250}, {320, 80}}, {},
                      {0.36f, 0.68f, 0.3f, 1});
  widgets::MakeText(panel, "CompaignName", "", {{0, 165}, {900, 60}}, 40, {1, 1, 1, 1});
  return canvas;
}

}  // namespace content::ads
