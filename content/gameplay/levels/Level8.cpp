/*
 * Plans level 8, the cutting of the whole field, with the farm vehicle parked on the site as well.
 */
#include "content/gameplay/Errands.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Levels.h"
#include "content/gameplay/Pictures.h"
#include "content/gameplay/Vehicle.h"

namespace content::gameplay {

LevelPlan Level8() {
  namespace at = layout;
  LevelPlan plan;
  // The longest time of the twelve levels: with 56 plants in the field it leaves a little over
  // four seconds for each.
  plan.timeSeconds = 240;
  plan.objective = "Take the cutter and cut the crops.";
  plan.description = "The crops are ripe. Take the crop cutter and cut every plant in the field.";
  plan.spawn = glm::vec3{8.0f, kStand, -11.0f};
  plan.spawnYaw = 180.0f;
  plan.openingShotSeconds = 7.5f;
  // Across the whole field.
  plan.shot = {{{-8.0f, 11.0f, -8.0f}, at::kField},
               {{6.0f, 10.0f, -6.0f}, at::kField},
               {{20.0f, 8.0f, -10.0f}, at::kField}};
  plan.hintPicture = CutTheCrops;
  plan.asksForRating = true;
  plan.grab = game::GrabRole::CropsCutter;
  // The plan holds a single errand function, so the lambda joins both builders on the one site.
  plan.errand = [](ErrandSite& site) {
    BuildCutTheCrops(site);
    ParkFarmVehicle(site);
  };
  return plan;
}

}  // namespace content::gameplay
