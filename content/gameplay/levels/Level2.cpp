/*
 * Plans level 2, which like level 0 has a marker in place of an errand: the player crosses the
 * farmhouse to wake the children.
 */
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Levels.h"

namespace content::gameplay {

LevelPlan Level2() {
  namespace at = layout;
  LevelPlan plan;
  plan.timeSeconds = 90;
  plan.objective = "Wake the children up.";
  plan.description =
      "The children are still fast asleep. Go to their room and wake them up for breakfast.";
  plan.spawn = at::kFarmhouse + glm::vec3(-3.0f, kStand, 0.0f);
  plan.spawnYaw = 90.0f;
  // The same spot stands for the children's room in the catalogue test, which wants it clear of
  // the beds and within walking reach of every spawn point.
  plan.marker = at::kFarmhouse + glm::vec3(4.25f, kStand, 0.8f);
  plan.markerRole = game::MarkerRole::WakesTheChildren;
  plan.openingShotSeconds = 7.5f;
  // From the mother's bed through the inner door to the children's room.
  const glm::vec3 mamaPillow = at::kMamaBed + glm::vec3(0.0f, 0.7f, 0.4f);
  // Half the sum of the two beds is the point midway between them, so one aim takes in both
  // children.
  const glm::vec3 kidsBeds = (at::kSonBed + at::kDaughterBed) * 0.5f + glm::vec3(0.0f, 0.6f, 0.0f);
  plan.shot = {{at::kFarmhouse + glm::vec3(-2.4f, 2.3f, -2.6f), mamaPillow},
               {at::kFarmhouse + glm::vec3(at::kPartitionX, 1.9f, at::kPartitionDoorZ), kidsBeds},
               {at::kFarmhouse + glm::vec3(3.0f, 2.0f, -1.5f), kidsBeds}};
  return plan;
}

}  // namespace content::gameplay
