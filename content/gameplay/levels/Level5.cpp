/*
 * Plans level 5, in which the player takes the spanner to a burst water pipe by the field.
 */
#include "content/gameplay/Errands.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Levels.h"
#include "content/gameplay/Pictures.h"

namespace content::gameplay {

LevelPlan Level5() {
  namespace at = layout;
  LevelPlan plan;
  plan.timeSeconds = 120;
  // Has to differ from every other level's objective, or the catalogue test fails.
  plan.objective = "Take the spanner and mend the pipe.";
  plan.description =
      "The water pipe by the field has burst. Take the spanner and mend it so the sprinklers run "
      "again.";
  // Level 8 starts from this same place and yaw, so a change to the ground here touches both
  // levels.
  plan.spawn = glm::vec3{8.0f, kStand, -11.0f};
  plan.spawnYaw = 180.0f;
  plan.openingShotSeconds = 7.0f;
  // The field, where the water pipe runs.
  plan.shot = {{{22.0f, 9.0f, -6.0f}, at::kField},
               {{16.0f, 6.0f, -9.0f}, at::kField},
               {{12.0f, 4.0f, -12.0f}, at::kField}};
  plan.hintPicture = MendThePipe;
  plan.grab = game::GrabRole::Spanner;
  plan.errand = BuildMendThePipe;
  return plan;
}

}  // namespace content::gameplay
