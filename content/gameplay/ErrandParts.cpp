/*
 * Makes floor-standing trigger boxes, either on a given object or on a new zone under the site's
 * holder, which places it.
 */
#include "content/gameplay/ErrandParts.h"

namespace content::gameplay {

engine::BoxCollider& FloorTrigger(engine::GameObject& object, glm::vec3 size, bool on) {
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  // Raised by half its height: a box 2 m high is centred at 1 and spans 0 to 2.
  box.center = {0.0f, size.y * 0.5f, 0.0f};
  box.setEnabled(on);
  return box;
}

engine::GameObject& ZoneObject(ErrandSite& site, const std::string& name, glm::vec3 at,
                               glm::vec3 size, bool on) {
  engine::GameObject& zone = site.scene->Create(name, site.holder);
  zone.transform().localPosition = at;
  FloorTrigger(zone, size, on);
  return zone;
}

}  // namespace content::gameplay
