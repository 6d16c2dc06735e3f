/*
 * Plans level 9, which offers two jobs at once, breakfast or weeding, and so names neither a tool
 * to grab nor a marker.
 */
#include "content/gameplay/Errands.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Levels.h"
#include "content/gameplay/Vehicle.h"
#include "content/gameplay/Weeds.h"

namespace content::gameplay {

LevelPlan Level9() {
  namespace at = layout;
  LevelPlan plan;
  plan.timeSeconds = 180;
  plan.objective = "Fry an egg, or clear the weeds with the vehicle.";
  plan.description =
      "Two jobs this morning, and either will do: fry an egg for breakfast, or drive the farm "
      "vehicle over the weeds by the pond.";
  plan.spawn = glm::vec3{-12.0f, kStand, -8.0f};
  plan.spawnYaw = 200.0f;
  plan.openingShotSeconds = 7.5f;
  // The back field by the pond.
  plan.shot = {{{-4.0f, 8.0f, -6.0f}, at::kPond},
               {{-10.0f, 6.0f, -10.0f}, at::kPond},
               {{-14.0f, 4.0f, -14.0f}, at::kPond}};
  // All three builders share one site. The breakfast wins the level by itself, with the weeds left
  // standing.
  plan.errand = [](ErrandSite& site) {
    BuildBreakfastEgg(site);
    ParkFarmVehicle(site);
    BuildWeeds(site);
  };
  return plan;
}

}  // namespace content::gameplay
