/*
 * Plans level 11, in which a thrown stick has to drive off a wolf coming from the woods.
 */
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Levels.h"
#include "content/gameplay/Wolf.h"

namespace content::gameplay {

LevelPlan Level11() {
  namespace at = layout;
  LevelPlan plan;
  // Keep this a whole number of seconds above 10: the countdown ends only on exactly zero.
  plan.timeSeconds = 60;
  plan.objective = "Stop the wolf with a stick.";
  plan.description = "A wolf is creeping out of the woods! Throw a stick to chase it away.";
  plan.spawn = glm::vec3{30.0f, kStand, -8.0f};
  plan.spawnYaw = 160.0f;
  plan.openingShotSeconds = 4.167f;
  // The woods behind the pasture.
  plan.shot = {{{30.0f, 6.0f, -6.0f}, {44.0f, 1.0f, -40.0f}},
               {{34.0f, 4.0f, -16.0f}, {44.0f, 1.0f, -40.0f}},
               {{38.0f, 3.0f, -26.0f}, {44.0f, 1.0f, -42.0f}}};
  // Levels 4, 8 and 11 set this.
  plan.asksForRating = true;
  plan.grab = game::GrabRole::Stick;
  plan.errand = BuildWolfAttack;
  return plan;
}

}  // namespace content::gameplay
