/*
 * Creates one level item, hidden and ringed by a trigger box, and lists it in the site's entry
 * when there is one.
 */
#include "content/gameplay/Pickable.h"

#include "engine/physics/Collider.h"
#include "game/player/GrabThingsScript.h"

namespace content::gameplay {

engine::GameObject& LevelItem(ErrandSite& site, const std::string& name, glm::vec3 at,
                              float reach) {
  engine::GameObject& item = site.scene->Create(name, site.holder);
  item.tag = "itemstoGrab";
  item.transform().localPosition = at;
  auto& zone = item.AddComponent<engine::BoxCollider>();
  zone.isTrigger = true;
  // Reach counts from the middle, so it is doubled: 1.6 gives a box 3.2 wide and deep.
  zone.size = glm::vec3(2.0f * reach, 2.5f, 2.0f * reach);
  item.AddComponent<game::GrabThingsScript>();
  item.SetActive(false);
  if (site.entry) site.entry->PickAble.emplace_back(&item);
  return item;
}

}  // namespace content::gameplay
