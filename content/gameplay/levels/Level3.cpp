/*
 * Plans level 3, in which the player carries food by the shovelful to the hens' buckets.
 */
#include "content/gameplay/Errands.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Levels.h"
#include "content/gameplay/Pictures.h"

namespace content::gameplay {

LevelPlan Level3() {
  namespace at = layout;
  LevelPlan plan;
  plan.timeSeconds = 150;
  plan.objective = "Feed the chickens.";
  plan.description =
      "The hens are hungry. Fill the shovel with food and drop it into each of the chickens' "
      "buckets.";
  plan.spawn = glm::vec3{14.0f, kStand, 8.0f};
  plan.spawnYaw = 90.0f;
  plan.openingShotSeconds = 15.0f;
  // The chicken run.
  plan.shot = {{{8.0f, 6.0f, -2.0f}, at::kCoop},
               {{12.0f, 4.5f, 1.0f}, at::kCoop},
               {{15.0f, 3.0f, 4.0f}, at::kCoop}};
  plan.hintPicture = FeedTheChickens;
  // The spelling Showel also runs through ShowelFPS under the camera and the food heap's tag;
  // these are looked up as text, so a rename has to reach them too.
  plan.grab = game::GrabRole::Showel;
  plan.errand = BuildFeedTheHens;
  return plan;
}

}  // namespace content::gameplay
