/*
 * Plans level 4, a chore of two steps in the kitchen, with no tool and no marker: washing alone
 * does not win, drying on the towel does.
 */
#include "content/gameplay/Errands.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Levels.h"

namespace content::gameplay {

LevelPlan Level4() {
  namespace at = layout;
  LevelPlan plan;
  plan.timeSeconds = 90;
  plan.objective = "Wash your hands, then dry them.";
  plan.description =
      "Breakfast is nearly ready. Wash your hands at the kitchen sink, then dry them on the towel.";
  // Measured from the farmhouse, as the sink and the towel are, so all three move together if the
  // house does.
  plan.spawn = at::kFarmhouse + glm::vec3(-2.5f, kStand, -3.0f);
  plan.spawnYaw = 0.0f;
  plan.openingShotSeconds = 8.833f;
  // The kitchen.
  plan.shot = {{at::kFarmhouse + glm::vec3(0.2f, 2.6f, -3.6f), at::kKitchenTable},
               {at::kFarmhouse + glm::vec3(-1.2f, 2.3f, -2.8f), at::kKitchenTable},
               {at::kFarmhouse + glm::vec3(-2.4f, 2.0f, -1.2f), at::kKitchenTable}};
  plan.asksForRating = true;
  plan.errand = BuildWashTheHands;
  return plan;
}

}  // namespace content::gameplay
