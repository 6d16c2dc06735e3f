#pragma once
#include <string>

#include "content/gameplay/Errand.h"
#include "engine/core/GameObject.h"

namespace content::gameplay {

// A pickable item of the site's level: an object tagged "itemstoGrab" under the holder, with its
// reach zone and latch, listed in the level's entry (the director shows it at level start).
// Returns the item, for its model.
engine::GameObject& LevelItem(ErrandSite& site, const std::string& name, glm::vec3 at,
                              float reach = 1.6f);

}  // namespace content::gameplay
