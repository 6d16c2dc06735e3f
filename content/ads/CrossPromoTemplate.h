#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content::ads {

// The cross-promotion panel as the ad manager copies it (its ObjectTemplate): a canvas over the
// game, below the network ads, whose child "CrossPromoPanel" is a shade that takes every tap
// around its parts, which are, in this order:
//   0 "CompaignImage"   the picture (the template's own until the campaign's arrives)
//   1 "CloseCrossPromo" the close button, hidden until the manager shows it
//   2 "DownloadButton"  opens the campaign's address
//   3 "CompaignName"    the campaign's title
// The buttons have no listeners: the manager binds them on every opening.
engine::GameObject& MakeCrossPromoCanvas(engine::Scene& scene);

}  // namespace content::ads
