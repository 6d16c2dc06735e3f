/*
 * Plans level 7, in which the player takes a bucket to the barn and milks the cow.
 */
#include "content/gameplay/Errands.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Levels.h"

namespace content::gameplay {

LevelPlan Level7() {
  namespace at = layout;
  LevelPlan plan;
  plan.timeSeconds = 120;
  plan.objective = "Take the bucket and milk the cow.";
  plan.description = "Daisy the cow is waiting in the barn. Take the bucket and milk her.";
  plan.spawn = glm::vec3{-17.0f, kStand, 2.0f};
  // Faces the opposite way from the 90 degrees of levels 3 and 6, whose work lies at the coop.
  plan.spawnYaw = -90.0f;
  plan.openingShotSeconds = 6.667f;
  // The barn doors.
  plan.shot = {{{-8.0f, 6.0f, 12.0f}, at::kBarn},
               {{-12.0f, 4.0f, 8.0f}, at::kBarn},
               {{-16.0f, 2.6f, 4.0f}, at::kBarn}};
  plan.grab = game::GrabRole::MilkBucket;
  plan.errand = BuildMilkTheCow;
  return plan;
}

}  // namespace content::gameplay
