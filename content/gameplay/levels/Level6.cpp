/*
 * Plans level 6, in which the player takes a basket and gathers the eggs in the coop.
 */
#include "content/gameplay/Errands.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Levels.h"

namespace content::gameplay {

LevelPlan Level6() {
  namespace at = layout;
  LevelPlan plan;
  plan.timeSeconds = 150;
  plan.objective = "Take the basket and collect the eggs.";
  plan.description =
      "The hens have laid their eggs. Take the basket and collect every egg in the coop.";
  plan.spawn = glm::vec3{15.0f, kStand, 6.0f};
  plan.spawnYaw = 90.0f;
  plan.openingShotSeconds = 7.5f;
  // The hen house.
  plan.shot = {{{30.0f, 5.0f, 2.0f}, at::kCoop},
               {{24.0f, 4.0f, 3.0f}, at::kCoop},
               {{18.0f, 2.6f, 5.0f}, at::kCoop}};
  plan.grab = game::GrabRole::EggBasket;
  plan.lastItemWins = true;
  plan.errand = BuildCollectTheEggs;
  return plan;
}

}  // namespace content::gameplay
