#pragma once
#include <string>

#include "content/gameplay/Errand.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

// The parts every errand is made of.
namespace content::gameplay {

// A trigger box standing on the object's floor point: `size` wide, high and deep, from the
// floor up. Switched off when `on` is false (a chain's later step).
engine::BoxCollider& FloorTrigger(engine::GameObject& object, glm::vec3 size, bool on = true);

// An object of the site's level under its holder, standing at `at`, with such a trigger box.
engine::GameObject& ZoneObject(ErrandSite& site, const std::string& name, glm::vec3 at,
                               glm::vec3 size, bool on = true);

}  // namespace content::gameplay
