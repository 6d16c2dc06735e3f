/*
 * Plans level 1, in which the player takes the broom and sweeps the patches that BuildSweepTheYard
 * lays out.
 */
#include "content/gameplay/Errands.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Levels.h"

namespace content::gameplay {

LevelPlan Level1() {
  namespace at = layout;
  LevelPlan plan;
  plan.timeSeconds = 120;
  plan.objective = "Take the broom and sweep the yard.";
  plan.description =
      "The wind blew dirt all over the yard last night. Take the broom and sweep every patch away.";
  // Checked by the catalogue test with the player's capsule, so it has to stay clear of solid
  // things, at least 0.35 to each side.
  plan.spawn = glm::vec3{-2.5f, kStand, 13.0f};
  plan.spawnYaw = 180.0f;
  plan.openingShotSeconds = 14.867f;
  // The yard in front of the house.
  plan.shot = {{{12.0f, 7.0f, 2.0f}, {-2.0f, 0.0f, 12.0f}},
               {{6.0f, 5.0f, 4.0f}, {-3.0f, 0.0f, 12.0f}},
               {{2.0f, 3.0f, 6.0f}, {-3.0f, 0.0f, 13.0f}}};
  plan.grab = game::GrabRole::Broom;
  plan.lastItemWins = true;
  plan.errand = BuildSweepTheYard;
  return plan;
}

}  // namespace content::gameplay
