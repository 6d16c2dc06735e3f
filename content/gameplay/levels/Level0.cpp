/*
 * Plans level 0, a walk from the farmhouse to a marker in the yard, with no errand and no tool.
 */
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Levels.h"

namespace content::gameplay {

LevelPlan Level0() {
  namespace at = layout;
  LevelPlan plan;
  plan.timeSeconds = 60;
  plan.objective = "Walk out to the marker in the yard.";
  plan.description =
      "Good morning! A new day on the farm begins. Walk out to the glowing marker in the front "
      "yard.";
  plan.spawn = at::kFarmhouse + glm::vec3(-3.6f, kStand, 1.2f);
  plan.spawnYaw = 180.0f;
  plan.marker = glm::vec3(-2.5f, kStand, 9.0f);
  // With no errand to finish, reaching the marker is what wins.
  plan.markerRole = game::MarkerRole::WinsTheLevel;
  plan.openingShotSeconds = 8.333f;
  // Over the farm, in through the front door to the mother waking up.
  const glm::vec3 mamaPillow = at::kMamaBed + glm::vec3(0.0f, 0.7f, 0.4f);
  const glm::vec3 frontDoor = at::kFarmhouse + glm::vec3(at::kFrontDoorX, 1.6f, -5.0f);
  // Each entry pairs a camera position with the point it looks at. The second stands 6 in front of
  // the door and aims 4 beyond it, into the house.
  plan.shot = {{{18.0f, 14.0f, -6.0f}, at::kFarmhouse},
               {frontDoor + glm::vec3(0.0f, 0.4f, -6.0f), frontDoor + glm::vec3(0.0f, 0.0f, 4.0f)},
               {at::kFarmhouse + glm::vec3(-2.6f, 2.1f, -2.2f), mamaPillow}};
  return plan;
}

}  // namespace content::gameplay
